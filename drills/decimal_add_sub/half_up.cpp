/*
 * Rounds a float to whole, a fraction of one half going up.
 */
#include "half_up.h"

#include <cmath>

namespace drill {

float HalfUp(float v) {
  const float whole = std::floor(v);
  return v - whole < 0.5f ? whole : whole + 1.0f;
}

}  // namespace drill
