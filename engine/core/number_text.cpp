#include "number_text.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace drill {
namespace {

enum class SignPlace { Blank, None };
enum class LeadingZero { Dropped, Kept };

std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

std::u16string IntegerText(std::int16_t x, SignPlace sign) {
  std::u16string out;
  if (x >= 0 && sign == SignPlace::Blank) out += u' ';
  char buf[8];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
  (void)ec;  // an int16 always fits
  return out + Widen({buf, end});
}

// Rounds to `digits` significant digits with the standard library, then writes the value
// positionally: whole part, and "." with the fraction only when one remains.
std::u16string FloatText(double x, int digits, SignPlace sign, LeadingZero zero) {
  if (!std::isfinite(x)) return Widen(std::isnan(x) ? "nan" : (x < 0 ? "-inf" : (sign == SignPlace::Blank ? " inf" : "inf")));
  char buf[64];
  // d.ddddde±XX: the rounded significant digits and the decimal exponent.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, digits - 1);
  (void)ec;  // 64 bytes hold any double in this form
  std::string_view sci(buf, end - buf);
  const auto epos = sci.find('e');
  std::string mantissa;
  for (char ch : sci.substr(0, epos))
    if (ch != '.') mantissa += ch;
  int exponent = 0;
  std::from_chars(sci.data() + epos + 1 + (sci[epos + 1] == '+'), sci.data() + sci.size(), exponent);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  const bool isZero = mantissa == "0";

  std::string whole, fraction;
  if (isZero) {
    whole = "0";
  } else if (exponent >= 0) {
    const auto wholeLen = static_cast<std::size_t>(exponent) + 1;
    if (mantissa.size() <= wholeLen) {
      whole = mantissa + std::string(wholeLen - mantissa.size(), '0');
    } else {
      whole = mantissa.substr(0, wholeLen);
      fraction = mantissa.substr(wholeLen);
    }
  } else {
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    if (zero == LeadingZero::Kept) whole = "0";
  }

  std::string text;
  if (std::signbit(x) && !isZero) text += '-';
  else if (sign == SignPlace::Blank) text += ' ';
  text += whole;
  if (!fraction.empty()) text += '.' + fraction;
  return Widen(text);
}

}  // namespace

std::u16string SignedText(std::int16_t x) { return IntegerText(x, SignPlace::Blank); }
std::u16string SignedText(float x) { return FloatText(x, 7, SignPlace::Blank, LeadingZero::Dropped); }
std::u16string SignedText(double x) { return FloatText(x, 15, SignPlace::Blank, LeadingZero::Dropped); }
std::u16string BareText(std::int16_t x) { return IntegerText(x, SignPlace::None); }
std::u16string BareText(float x) { return FloatText(x, 7, SignPlace::None, LeadingZero::Kept); }

}  // namespace drill
