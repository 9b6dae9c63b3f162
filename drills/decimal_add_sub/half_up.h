// Rounding of a non-negative float to a whole number, a fraction of one half going up.
#pragma once

namespace drill {

// floor(v), or floor(v) + 1 when the fraction v - floor(v) is at least 0.5; both steps are
// exact in 32-bit floats, so 2.4999 gives 2, 2.5 gives 3 and 2.9999998 gives 3.
float HalfUp(float v);

}  // namespace drill
