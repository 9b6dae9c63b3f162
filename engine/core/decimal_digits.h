// A finite number rounded to a count of significant digits, as positional decimal digits.
#pragma once

#include <string>

namespace drill {

struct DecimalDigits {
  bool negative = false;  // the sign bit, so -0 is negative too
  std::string whole;      // no leading zeros; "0" when the whole part is 0
  std::string fraction;   // after the point, no trailing zeros; empty when none remain
};

// Rounds |x| to `significant` (1 to 17) significant digits with std::to_chars, then writes
// the rounded value without an exponent: 1500 is "1500" and "", 0.00123 is "0" and
// "00123". x must be finite.
DecimalDigits DecimalDigitsOf(double x, int significant);

}  // namespace drill
