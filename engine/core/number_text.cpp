/*
 * Writes the drills' number texts from DecimalDigitsOf's rounded digits, which come from
 * std::to_chars and are independent of the locale. The public overloads choose the rounding (7
 * digits for float, 15 for double), whether a blank holds the sign place, and whether a zero
 * stands before the point.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "decimal_digits.h"
#include "utf16_text.h"

namespace drill {
namespace {

enum class SignPlace { Blank, None };
enum class LeadingZero { Dropped, Kept };

std::u16string IntegerText(std::int16_t x, SignPlace sign) {
  std::u16string out;
  if (x >= 0 && sign == SignPlace::Blank) out += u' ';
  char buf[8];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
  (void)ec;  // an int16 always fits
  return out + WidenAscii({buf, end});
}

// Rounds to `digits` significant digits with the standard library, then writes the value
// positionally: whole part, and "." with the fraction only when one remains.
std::u16string FloatText(double x, int digits, SignPlace sign, LeadingZero zero) {
  // DecimalDigitsOf needs a finite x, so these values are handled here; NaN never gets a sign
  // place.
  if (!std::isfinite(x)) return WidenAscii(std::isnan(x) ? "nan" : (x < 0 ? "-inf" : (sign == SignPlace::Blank ? " inf" : "inf")));
  const DecimalDigits d = DecimalDigitsOf(x, digits);
  const bool belowOne = d.whole == "0";
  // -0.0 counts as zero, so its negative bit is ignored: SignedText(-0.0f) is " 0".
  const bool isZero = belowOne && d.fraction.empty();

  std::string text;
  if (d.negative && !isZero) text += '-';
  else if (sign == SignPlace::Blank) text += ' ';
  // The whole part is left out only for a nonzero magnitude below 1 with Dropped: 0.5 gives " .5"
  // signed and "0.5" bare.
  if (isZero || !belowOne || zero == LeadingZero::Kept) text += d.whole;
  if (!d.fraction.empty()) text += '.' + d.fraction;
  return WidenAscii(text);
}

}  // namespace

std::u16string SignedText(std::int16_t x) { return IntegerText(x, SignPlace::Blank); }
std::u16string SignedText(float x) { return FloatText(x, 7, SignPlace::Blank, LeadingZero::Dropped); }
std::u16string SignedText(double x) { return FloatText(x, 15, SignPlace::Blank, LeadingZero::Dropped); }
std::u16string BareText(std::int16_t x) { return IntegerText(x, SignPlace::None); }
std::u16string BareText(float x) { return FloatText(x, 7, SignPlace::None, LeadingZero::Kept); }

}  // namespace drill
