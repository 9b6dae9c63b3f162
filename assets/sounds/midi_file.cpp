// MidiTrack and EncodeMidiFile: variable-length delta times, big-endian chunk lengths.
#include "midi_file.h"

#include <algorithm>

namespace drill {
namespace {

// Writes value as a MIDI variable-length quantity: seven bits per byte, most significant group
// first, every byte but the last with its top bit set. Example: 200 splits into groups 0x48 and
// 0x01 and is written as 0x81 then 0x48. The do-while makes zero still produce one 0x00 byte.
void PutVariable(std::string& out, std::uint32_t value) {
  char groups[5];
  int n = 0;
  do {
    groups[n++] = char(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (n > 1) out += char(groups[--n] | 0x80);
  out += groups[0];
}

// Appends the low `bytes` bytes of value, most significant first, as the chunk lengths and header
// fields require.
void PutBig(std::string& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += char((value >> (8 * i)) & 0xFF);
}

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += char(v);
  return out;
}

}  // namespace

void MidiTrack::Tempo(std::uint32_t tick, int beats_per_minute) {
  std::string bytes = Bytes({0xFF, 0x51, 0x03});
  // Microseconds per quarter note: 120 beats per minute gives 500000.
  PutBig(bytes, std::uint32_t(60'000'000 / beats_per_minute), 3);
  events_.push_back({tick, 0, bytes});
}

void MidiTrack::TimeSignature(std::uint32_t tick, int numerator, int denominator_power) {
  events_.push_back({tick, 0, Bytes({0xFF, 0x58, 0x04, numerator, denominator_power, 24, 8})});
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  events_.push_back({tick, 0, Bytes({0xC0 | channel, program})});
}

// The note-on gets order 2 and the note-off order 1, so at a shared tick a note ending there is
// released before the next one starts, even on the same key.
void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key,
                     int velocity) {
  events_.push_back({tick, 2, Bytes({0x90 | channel, key, velocity})});
  events_.push_back({tick + length, 1, Bytes({0x80 | channel, key, 0x40})});
}

std::string MidiTrack::Encode() const {
  std::vector<Event> sorted = events_;
  // Sorted by absolute tick, then order; stable_sort keeps call order among equal events, and the
  // deltas taken from the previous event can never go negative.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::string out;
  std::uint32_t now = 0;
  for (const Event& e : sorted) {
    PutVariable(out, e.tick - now);
    now = e.tick;
    out += e.bytes;
  }
  // End of Track follows the last event with a zero delta.
  PutVariable(out, 0);
  out += Bytes({0xFF, 0x2F, 0x00});
  return out;
}

std::string EncodeMidiFile(const std::vector<MidiTrack>& tracks, int ticks_per_quarter) {
  std::string out = "MThd";
  // Header body length 6, format 1, then track count and ticks per quarter, all big-endian.
  PutBig(out, 6, 4);
  PutBig(out, 1, 2);
  PutBig(out, std::uint32_t(tracks.size()), 2);
  PutBig(out, std::uint32_t(ticks_per_quarter), 2);
  for (const MidiTrack& track : tracks) {
    const std::string body = track.Encode();
    out += "MTrk";
    // The chunk length counts only the encoded body, not the "MTrk" tag or the length field
    // itself.
    PutBig(out, std::uint32_t(body.size()), 4);
    out += body;
  }
  return out;
}

}  // namespace drill
