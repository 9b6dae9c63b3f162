/*
 * Narrows a double to the nearest float, returning none for NaN or magnitudes beyond the largest
 * float.
 */
#include "nearest_float.h"

#include <cmath>
#include <limits>

namespace drill {

std::optional<float> NearestFloat(double v) {
  // The negated comparison also turns NaN away, since any comparison with NaN is false.
  if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(v);
}

}  // namespace drill
