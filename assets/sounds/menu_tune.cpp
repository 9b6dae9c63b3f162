// The menu tune: sixteen bars in C major, melody on piano over bass and off-beat chords.
#include "menu_tune.h"

#include <map>
#include <string>
#include <vector>

#include "midi_file.h"

namespace drill {
namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kTicksPerEighth = kTicksPerQuarter / 2;
constexpr int kBarTicks = 4 * kTicksPerQuarter;
constexpr int kBeatsPerMinute = 126;

// General MIDI programs and the channels they play on.
constexpr int kMelodyChannel = 0, kChordChannel = 1, kBassChannel = 2, kBounceChannel = 3;
constexpr int kPiano = 0, kMarimba = 12, kAcousticBass = 32;

// Keys (C4 = 60).
constexpr int B4 = 71, C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83,
              C6 = 84, D6 = 86;

struct MelodyNote {
  int key;
  int eighths;
};

// One bar per line, eight eighths to a bar.
const std::vector<std::vector<MelodyNote>> kMelody{
    {{C5, 2}, {E5, 1}, {G5, 1}, {A5, 2}, {G5, 2}},
    {{E5, 2}, {C5, 1}, {E5, 1}, {A5, 4}},
    {{F5, 1}, {G5, 1}, {A5, 1}, {F5, 1}, {C6, 2}, {A5, 2}},
    {{G5, 3}, {F5, 1}, {E5, 2}, {D5, 2}},
    {{E5, 1}, {G5, 1}, {C6, 2}, {B5, 1}, {A5, 1}, {G5, 2}},
    {{A5, 2}, {E5, 2}, {C5, 2}, {E5, 2}},
    {{D5, 1}, {F5, 1}, {A5, 2}, {G5, 1}, {F5, 1}, {D5, 2}},
    {{G5, 4}, {B4, 2}, {D5, 2}},
    {{A5, 2}, {A5, 1}, {G5, 1}, {F5, 2}, {A5, 2}},
    {{G5, 2}, {G5, 1}, {F5, 1}, {D5, 4}},
    {{E5, 1}, {G5, 1}, {B5, 2}, {G5, 2}, {E5, 2}},
    {{A5, 3}, {B5, 1}, {C6, 2}, {A5, 2}},
    {{F5, 1}, {A5, 1}, {C6, 2}, {D6, 2}, {C6, 2}},
    {{C6, 2}, {G5, 2}, {E5, 2}, {G5, 2}},
    {{A5, 1}, {B5, 1}, {D6, 2}, {B5, 2}, {G5, 2}},
    {{C6, 8}},
};

struct Chord {
  int bass;
  std::vector<int> tones;
};

const std::map<std::string, Chord> kChords{
    {"C", {48, {60, 64, 67}}},  {"Am", {45, {57, 60, 64}}}, {"F", {41, {57, 60, 65}}},
    {"G", {43, {55, 59, 62}}},  {"Dm", {50, {57, 62, 65}}}, {"Em", {40, {55, 59, 64}}},
};

const std::vector<std::string> kHarmony{"C", "Am", "F", "G", "C", "Am", "Dm", "G",
                                        "F", "G",  "Em", "Am", "F", "C", "G", "C"};

// Notes sound for most of their length, so repeated keys stay distinct.
std::uint32_t Held(int ticks) { return std::uint32_t(ticks * 9 / 10); }

}  // namespace

std::string MakeMenuTune() {
  MidiTrack conductor;
  conductor.TimeSignature(0, 4, 2);
  conductor.Tempo(0, kBeatsPerMinute);

  MidiTrack melody;
  melody.Program(0, kMelodyChannel, kPiano);
  melody.Program(0, kBounceChannel, kMarimba);
  std::uint32_t tick = 0;
  for (const auto& bar : kMelody) {
    for (const MelodyNote& note : bar) {
      const int length = note.eighths * kTicksPerEighth;
      melody.Note(tick, Held(length), kMelodyChannel, note.key, 96);
      // A marimba an octave below gives the tune its bounce.
      melody.Note(tick, Held(length), kBounceChannel, note.key - 12, 52);
      tick += std::uint32_t(length);
    }
  }

  MidiTrack accompaniment;
  accompaniment.Program(0, kChordChannel, kPiano);
  accompaniment.Program(0, kBassChannel, kAcousticBass);
  for (std::size_t bar = 0; bar < kHarmony.size(); ++bar) {
    const Chord& chord = kChords.at(kHarmony[bar]);
    const std::uint32_t start = std::uint32_t(bar * kBarTicks);
    if (bar + 1 == kHarmony.size()) {
      accompaniment.Note(start, Held(kBarTicks), kBassChannel, chord.bass, 84);
      for (int key : chord.tones) {
        accompaniment.Note(start, Held(kBarTicks), kChordChannel, key, 60);
      }
      break;
    }
    // Bass on beats one and three, the chord on two and four.
    for (int beat = 0; beat < 4; ++beat) {
      const std::uint32_t at = start + std::uint32_t(beat * kTicksPerQuarter);
      if (beat % 2 == 0) {
        accompaniment.Note(at, Held(kTicksPerQuarter), kBassChannel, chord.bass, 84);
      } else {
        for (int key : chord.tones) {
          accompaniment.Note(at, Held(kTicksPerEighth), kChordChannel, key, 56);
        }
      }
    }
  }

  return EncodeMidiFile({conductor, melody, accompaniment}, kTicksPerQuarter);
}

}  // namespace drill
