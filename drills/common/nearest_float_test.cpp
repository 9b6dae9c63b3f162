/*
 * Checks NearestFloat on ordinary values, the largest float with either sign, ties that round to
 * even, and values no float can hold, infinities and NaN included.
 */
#include "nearest_float.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace drill {
namespace {

TEST(NearestFloat, RoundsToNearestAndRefusesWhatNoFloatHolds) {
  constexpr double kMax = std::numeric_limits<float>::max();
  EXPECT_EQ(NearestFloat(180.1), 180.1f);
  EXPECT_EQ(NearestFloat(-0.0), 0.0f);
  EXPECT_EQ(NearestFloat(kMax), std::numeric_limits<float>::max());
  EXPECT_EQ(NearestFloat(-kMax), -std::numeric_limits<float>::max());
  // A tie between two floats goes to the even one: 1 + 2^-24 lies halfway between 1 and 1 + 2^-23.
  EXPECT_EQ(NearestFloat(1.0 + 0x1.0p-24), 1.0f);
  // 1 + 3·2^-24 lies halfway between 1 + 2^-23 and 1 + 2^-22; the second has the even last bit, so
  // it is chosen.
  EXPECT_EQ(NearestFloat(1.0 + 3 * 0x1.0p-24), 1.0f + 0x1.0p-22f);
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Even the next double above the largest float is refused, because only the magnitude is tested,
  // not what the value would round to.
  for (double beyond : {std::nextafter(kMax, kInf), 1e39, -1e39, 1e300, kInf, -kInf,
                        std::numeric_limits<double>::quiet_NaN()})
    EXPECT_FALSE(NearestFloat(beyond).has_value()) << beyond;
}

}  // namespace
}  // namespace drill
