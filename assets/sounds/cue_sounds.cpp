// The cue sounds as data: which notes, when, and with what timbre.
#include "cue_sounds.h"

#include "bell_synth.h"

namespace drill {
namespace {

struct Note {
  double start;  // seconds
  int key;       // MIDI key
  double gain;
};

struct Design {
  const char* file_name;
  double seconds;
  std::vector<Note> notes;
  std::vector<Partial> partials;
  double attack;  // seconds of fade-in of each note
};

// Keys: C4 = 60.
const std::vector<Design>& Designs() {
  static const std::vector<Design> designs{
      // Right answer: a quick rising C major arpeggio, bright with upper partials.
      {"Chimes.wav", 1.3,
       {{0.00, 84, 0.8}, {0.08, 88, 0.8}, {0.16, 91, 0.85}, {0.24, 96, 1.0}},
       {{1.0, 1.0, 0.45}, {2.0, 0.25, 0.20}, {3.0, 0.12, 0.12}, {4.2, 0.05, 0.08}},
       0.004},
      // Wrong answer: two soft low notes falling a minor third, nearly pure and slow to speak.
      {"Chimes2.wav", 1.0,
       {{0.00, 67, 0.9}, {0.22, 64, 1.0}},
       {{1.0, 1.0, 0.32}, {2.0, 0.12, 0.18}},
       0.020},
      // Next problem: "pin-pon", a high note and the major third below it.
      {"pinpon.wav", 1.3,
       {{0.00, 81, 1.0}, {0.30, 77, 1.0}},
       {{1.0, 1.0, 0.55}, {4.0, 0.18, 0.10}, {2.0, 0.08, 0.30}},
       0.005},
      // End asked: four notes stepping down the C major chord, the last one left to ring.
      {"endpinpon.wav", 1.9,
       {{0.00, 84, 0.9}, {0.22, 79, 0.9}, {0.44, 76, 0.95}, {0.66, 72, 1.0}},
       {{1.0, 1.0, 0.55}, {2.0, 0.20, 0.30}, {3.0, 0.08, 0.15}},
       0.005},
  };
  return designs;
}

}  // namespace

std::vector<CueSound> MakeCueSounds() {
  std::vector<CueSound> sounds;
  for (const Design& design : Designs()) {
    BellSynth synth(kCueSampleRate, design.seconds);
    for (const Note& note : design.notes) {
      synth.AddNote(note.start, KeyFrequency(note.key), design.partials, note.gain,
                    design.attack);
    }
    sounds.push_back({design.file_name, synth.Finish(0.5, 0.04)});
  }
  return sounds;
}

}  // namespace drill
