#include "time_picture.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "decimal_digits.h"
#include "number_text.h"
#include "read_number.h"
#include "utf16_text.h"

namespace drill {
namespace {

// A time rounded to tenths, as decimal digits.
struct Tenths {
  bool negative = false;
  std::string whole;  // no leading zeros; empty when the whole part is 0
  char tenth = '0';
};

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The 7 significant digits of the float are exact decimals, so rounding them to tenths
// by their digits is the one rule both forms share.
Tenths RoundToTenths(float x) {
  const DecimalDigits d = DecimalDigitsOf(x, 7);
  // At least two fraction digits: tenths, then the digit that decides the rounding.
  std::string fraction = d.fraction;
  fraction.resize(std::max<std::size_t>(fraction.size(), 2), '0');

  std::string kept = d.whole + fraction[0];
  if (fraction[1] >= '5') Increment(kept);
  Tenths t;
  t.tenth = kept.back();
  kept.pop_back();
  const auto first = kept.find_first_not_of('0');
  t.whole = first == std::string::npos ? std::string() : kept.substr(first);
  // A negative time that rounds to nothing keeps no minus: there is nothing to sign.
  t.negative = std::signbit(x) && !(t.whole.empty() && t.tenth == '0');
  return t;
}

std::u16string NonFiniteText(float x) { return WidenAscii(std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf")); }

}  // namespace

std::u16string HistoryTimeText(float seconds) {
  if (!std::isfinite(seconds)) return NonFiniteText(seconds);
  const Tenths t = RoundToTenths(seconds);
  std::string text = (t.negative ? "-" : "") + t.whole + '.';
  if (t.tenth != '0') text += t.tenth;
  return WidenAscii(text);
}

std::u16string ResultsTimeText(float seconds) {
  if (!std::isfinite(seconds)) return SignedText(static_cast<double>(seconds));
  const Tenths t = RoundToTenths(seconds);
  // The "0.0" picture, then read back as a number and written with the sign place.
  const std::string picture = (t.negative ? "-" : "") + (t.whole.empty() ? std::string("0") : t.whole) + '.' + t.tenth;
  return SignedText(ReadNumber(WidenAscii(picture)));
}

}  // namespace drill
