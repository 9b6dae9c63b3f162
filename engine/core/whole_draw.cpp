#include "whole_draw.h"

#include <cmath>

namespace drill {

std::int16_t DrawWhole(RandomSource& random, int k, DrawFrom from) {
  double p = static_cast<double>(random.NextRandom()) * k;
  // Only a source breaking its contract (1, a negative number, NaN) needs these bounds.
  if (!(p >= 0.0)) p = 0.0;
  if (p >= k) p = k - 1;
  const auto w = static_cast<std::int16_t>(std::floor(p));
  return from == DrawFrom::One ? static_cast<std::int16_t>(w + 1) : w;
}

}  // namespace drill
