// Positional digits from the scientific form of std::to_chars.
#include "decimal_digits.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace drill {

DecimalDigits DecimalDigitsOf(double x, int significant) {
  char buf[64];
  // d.ddddde±XX: the rounded significant digits and the decimal exponent.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, significant - 1);
  (void)ec;  // 64 bytes hold any double in this form
  const std::string_view sci(buf, end - buf);
  const auto epos = sci.find('e');
  std::string mantissa;
  for (char ch : sci.substr(0, epos))
    if (ch != '.') mantissa += ch;
  int exponent = 0;
  std::from_chars(sci.data() + epos + 1 + (sci[epos + 1] == '+'), sci.data() + sci.size(), exponent);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  DecimalDigits d;
  d.negative = std::signbit(x);
  if (exponent >= 0) {
    const auto wholeLen = static_cast<std::size_t>(exponent) + 1;
    if (mantissa.size() <= wholeLen) {
      d.whole = mantissa + std::string(wholeLen - mantissa.size(), '0');
    } else {
      d.whole = mantissa.substr(0, wholeLen);
      d.fraction = mantissa.substr(wholeLen);
    }
  } else {
    d.whole = "0";
    d.fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  }
  return d;
}

}  // namespace drill
