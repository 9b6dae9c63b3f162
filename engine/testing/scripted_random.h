// A random source for tests: hands out the values it was given, then repeats the last one.
#pragma once

#include <cstddef>
#include <vector>

#include "random_source.h"

namespace drill {

class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<float> values = {}) : values_(std::move(values)) {}
  void Push(std::vector<float> more) { values_.insert(values_.end(), more.begin(), more.end()); }
  void Reseed(float reading) override { reseeds.push_back(reading); }
  float NextRandom() override {
    ++drawn;
    if (values_.empty()) return 0.0f;
    const float v = values_[next_ < values_.size() ? next_ : values_.size() - 1];
    if (next_ < values_.size()) ++next_;
    return v;
  }

  std::vector<float> reseeds;  // readings passed to Reseed, in order
  std::size_t drawn = 0;       // NextRandom calls so far

 private:
  std::vector<float> values_;
  std::size_t next_ = 0;
};

// The largest float below 1, the top of NextRandom's range.
inline constexpr float kBelowOne = 0x1.fffffep-1f;

}  // namespace drill
