// The digits both number texts and time pictures are written from: where the point falls,
// what the rounding carries, and the sign of a zero.
#include "decimal_digits.h"

#include <gtest/gtest.h>

namespace drill {
namespace {

TEST(DecimalDigitsOf, WritesTheRoundedValueWithoutExponent) {
  struct Case {
    double x;
    int significant;
    bool negative;
    const char* whole;
    const char* fraction;
  };
  const Case cases[] = {
      {0.0, 7, false, "0", ""},
      {2.5, 7, false, "2", "5"},            // trailing zeros of the rounding dropped
      {0.00123, 7, false, "0", "00123"},    // zeros between the point and the first digit
      {1e20, 15, false, "100000000000000000000", ""},
      {9.99999996, 7, false, "10", ""},     // the rounding carries into a new place
      {0.1f, 7, false, "0", "1"},           // the float's 7 digits, not its binary tail
      {-12.34, 7, true, "12", "34"},
      {-0.0, 7, true, "0", ""},
  };
  for (const Case& c : cases) {
    const DecimalDigits d = DecimalDigitsOf(c.x, c.significant);
    EXPECT_EQ(d.negative, c.negative) << c.x;
    EXPECT_EQ(d.whole, c.whole) << c.x;
    EXPECT_EQ(d.fraction, c.fraction) << c.x;
  }
}

}  // namespace
}  // namespace drill
