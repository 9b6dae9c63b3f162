// Building a Standard MIDI File (format 1) from notes placed at absolute ticks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace drill {

class MidiTrack {
 public:
  void Tempo(std::uint32_t tick, int beats_per_minute);
  void TimeSignature(std::uint32_t tick, int numerator, int denominator_power);
  void Program(std::uint32_t tick, int channel, int program);
  void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);

  // The track's events as delta times and bytes, closed by End of Track.
  std::string Encode() const;

 private:
  struct Event {
    std::uint32_t tick;
    int order;  // at one tick: meta and program first, then note-offs, then note-ons
    std::string bytes;
  };
  std::vector<Event> events_;
};

// Header chunk and one track chunk per track.
std::string EncodeMidiFile(const std::vector<MidiTrack>& tracks, int ticks_per_quarter);

}  // namespace drill
