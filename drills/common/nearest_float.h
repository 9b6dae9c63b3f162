// A typed answer as the 32-bit float it rounds to, for the drills that judge at that precision.
#pragma once

#include <optional>

namespace drill {

// The float nearest to v (ties to even); none for NaN or a magnitude beyond the largest
// float, which no expected answer can equal and which a plain conversion must not see.
std::optional<float> NearestFloat(double v);

}  // namespace drill
