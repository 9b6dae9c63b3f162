#include "seeded_random.h"

#include <bit>

namespace drill {
namespace {

// SplitMix64 (Steele, Lea and Flood), the usual way to spread a seed over xoshiro's state.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

SeededRandom::SeededRandom() { state_ = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u}; }

void SeededRandom::Reseed(float clockReading) {
  // The running state, a reseed counter and the reading all feed the new state, so the
  // same reading twice never brings back an earlier sequence.
  std::uint64_t seed = (static_cast<std::uint64_t>(state_[0]) << 32 | state_[1]) ^
                       (static_cast<std::uint64_t>(state_[2]) << 32 | state_[3]);
  seed ^= static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(clockReading)) << 32 | ++reseeds_;
  for (int i = 0; i < 4; i += 2) {
    const std::uint64_t z = SplitMix64(seed);
    state_[i] = static_cast<std::uint32_t>(z >> 32);
    state_[i + 1] = static_cast<std::uint32_t>(z);
  }
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;  // xoshiro's one bad state
}

std::uint32_t SeededRandom::Next() {
  const std::uint32_t result = std::rotl(state_[1] * 5u, 7) * 9u;
  const std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = std::rotl(state_[3], 11);
  return result;
}

float SeededRandom::NextRandom() {
  // The top 24 bits make a float of [0, 1) exactly: every value a multiple of 2^-24.
  return static_cast<float>(Next() >> 8) * 0x1.0p-24f;
}

}  // namespace drill
