// The drills' random source: xoshiro128** (Blackman and Vigna), reseeded with SplitMix64.
#pragma once

#include <array>
#include <cstdint>

#include "random_source.h"

namespace drill {

class SeededRandom final : public RandomSource {
 public:
  SeededRandom();
  void Reseed(float clockReading) override;
  float NextRandom() override;

 private:
  std::uint32_t Next();
  std::array<std::uint32_t, 4> state_;
  std::uint64_t reseeds_ = 0;
};

}  // namespace drill
