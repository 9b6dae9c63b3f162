// Bell-like notes for the cue sounds: sine partials, each with its own decay.
#pragma once

#include <vector>

namespace drill {

struct Partial {
  double ratio;      // to the note's frequency
  double amplitude;  // relative to the other partials
  double decay;      // seconds to fall to 1/e
};

class BellSynth {
 public:
  BellSynth(int sample_rate, double seconds);

  // Adds a note starting at `start` seconds; `attack` seconds of fade-in keep it from clicking.
  void AddNote(double start, double frequency, const std::vector<Partial>& partials,
               double gain, double attack);
  // Scales to the given peak and fades the last `release` seconds to nothing.
  std::vector<float> Finish(double peak, double release) const;

 private:
  int sample_rate_;
  std::vector<double> buffer_;
};

// Equal-tempered frequency of a MIDI key (69 is A at 440 Hz).
double KeyFrequency(int key);

}  // namespace drill
