// BellSynth: additive synthesis into one buffer.
#include "bell_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drill {

// Length is rounded to whole samples and starts silent: 1.3 seconds at 44100 gives 57330 zeros.
BellSynth::BellSynth(int sample_rate, double seconds)
    : sample_rate_(sample_rate), buffer_(std::size_t(std::lround(seconds * sample_rate)), 0.0) {}

void BellSynth::AddNote(double start, double frequency, const std::vector<Partial>& partials,
                        double gain, double attack) {
  // A note that would run past the end is cut off there, and one starting at or past the end adds
  // nothing.
  const std::size_t first = std::size_t(std::lround(start * sample_rate_));
  for (std::size_t i = first; i < buffer_.size(); ++i) {
    const double t = double(i - first) / sample_rate_;
    // A raised-cosine fade-in: no step at the note's start.
    const double in = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
    double value = 0.0;
    for (const Partial& p : partials) {
      const double f = frequency * p.ratio;
      if (f >= sample_rate_ / 2.0) continue;  // would fold back as a harsh alias
      value += p.amplitude * std::exp(-t / p.decay) * std::sin(2 * std::numbers::pi * f * t);
    }
    // Notes add into the buffer, so overlapping notes can exceed 1; Finish rescales afterwards.
    buffer_[i] += gain * in * value;
  }
}

std::vector<float> BellSynth::Finish(double peak, double release) const {
  double highest = 0.0;
  for (double v : buffer_) highest = std::max(highest, std::abs(v));
  // A silent buffer gets scale 0 and stays silent instead of dividing by zero.
  const double scale = highest > 0.0 ? peak / highest : 0.0;
  const std::size_t fade = std::min(buffer_.size(), std::size_t(release * sample_rate_));
  std::vector<float> out(buffer_.size());
  for (std::size_t i = 0; i < buffer_.size(); ++i) {
    double v = buffer_[i] * scale;
    const std::size_t left = buffer_.size() - 1 - i;
    // left counts samples to the end, so the last sample gets factor 0; a release of 0.04 fades
    // 1764 samples, and a fade of 0 never enters this branch.
    if (left < fade) v *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(left) / double(fade));
    out[i] = float(v);
  }
  return out;
}

double KeyFrequency(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

}  // namespace drill
