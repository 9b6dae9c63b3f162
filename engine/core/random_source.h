// The random source problems are drawn from: reseeded from the clock before every draw.
#pragma once

namespace drill {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Mixes a clock reading into the running state; an unchanged reading still moves on.
  virtual void Reseed(float clockReading) = 0;
  // A float uniform in [0, 1); never 1.
  virtual float NextRandom() = 0;
};

}  // namespace drill
