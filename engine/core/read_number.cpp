/*
 * Reads the leading number of a typed answer as a double. ReadNumber sends text that starts with
 * &H or &O to ReadRadix and everything else to ReadDecimal. Both read through Reader, which skips
 * blanks, tabs and line feeds even inside a number, so "1 2" reads 12. ReadDecimal collects the
 * significant digits as text together with a power-of-ten scale, and leaves the rounding to
 * std::from_chars.
 */
#include "read_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace drill {
namespace {

bool IsDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

// Cursor over the text with its blanks, tabs and line feeds already skipped.
class Reader {
 public:
  explicit Reader(std::u16string_view t) : text_(t) { Skip(); }
  bool AtEnd() const { return pos_ >= text_.size(); }
  char16_t Peek() const { return AtEnd() ? u'\0' : text_[pos_]; }
  // The character after the current one, for two-character look-ahead.
  char16_t PeekNext() const {
    // Skips dropped characters as well, so the two-character checks for "&H" and "E+" see past
    // blanks.
    std::size_t p = pos_ + 1;
    while (p < text_.size() && IsDropped(text_[p])) ++p;
    return p < text_.size() ? text_[p] : u'\0';
  }
  void Advance() { ++pos_; Skip(); }

 private:
  static bool IsDropped(char16_t ch) { return ch == u' ' || ch == u'\t' || ch == u'\n'; }
  void Skip() { while (pos_ < text_.size() && IsDropped(text_[pos_])) ++pos_; }
  std::u16string_view text_;
  std::size_t pos_ = 0;
};

int DigitValue(char16_t ch, int base) {
  int v = -1;
  if (ch >= u'0' && ch <= u'9') v = ch - u'0';
  else if (ch >= u'a' && ch <= u'f') v = ch - u'a' + 10;
  else if (ch >= u'A' && ch <= u'F') v = ch - u'A' + 10;
  // A digit at or above the base is rejected: in base 8, '8' gives -1, so "&o8" reads 0.
  return v < base ? v : -1;
}

double ReadRadix(Reader& in, int base) {
  double value = 0;
  // There is no digit limit; a long run overflows value to infinity and never raises an error.
  for (int d; (d = DigitValue(in.Peek(), base)) >= 0; in.Advance()) value = value * base + d;
  return value;
}

constexpr long kExponentClamp = 1'000'000;  // far beyond any double; keeps sums in range

double ReadDecimal(Reader& in) {
  bool negative = false;
  if (in.Peek() == u'+' || in.Peek() == u'-') {
    negative = in.Peek() == u'-';
    in.Advance();
  }
  // Significant digits without leading zeros, and the power of ten of the last one.
  std::string digits;
  long scale = 0;
  bool anyDigit = false;
  // Leading zeros are not stored and do not move scale: "027.5" stores "275" with scale -1.
  for (; IsDigit(in.Peek()); in.Advance()) {
    anyDigit = true;
    // After 1,000,000 stored digits, further whole digits only raise scale, so the magnitude stays
    // right while the string stops growing.
    if (digits.size() < static_cast<std::size_t>(kExponentClamp)) {
      if (!digits.empty() || in.Peek() != u'0') digits += static_cast<char>(in.Peek());
    } else {
      ++scale;  // digits past the clamp only shift the value
    }
  }
  if (in.Peek() == u'.') {
    in.Advance();
    for (; IsDigit(in.Peek()); in.Advance()) {
      anyDigit = true;
      // Zeros between the point and the first significant digit only lower scale: ".05" stores "5"
      // with scale -2.
      if (digits.empty() && in.Peek() == u'0') {
        if (scale > -kExponentClamp) --scale;
      } else if (digits.size() < static_cast<std::size_t>(kExponentClamp)) {
        digits += static_cast<char>(in.Peek());
        --scale;
      }
    }
  }
  // A sign or a point with no digit reads 0, and the exponent is not looked at: "+." reads 0.
  if (!anyDigit) return 0.0;
  const char16_t e = in.Peek();
  if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
    const char16_t next = in.PeekNext();
    const bool signedExp = next == u'+' || next == u'-';
    // The E is taken even when no digits follow, so "1E", "1E+" and "1Ex5" read 1 with an exponent
    // of 0.
    in.Advance();
    bool expNegative = false;
    if (signedExp) {
      expNegative = in.Peek() == u'-';
      in.Advance();
    }
    long exponent = 0;
    for (; IsDigit(in.Peek()); in.Advance())
      if (exponent < kExponentClamp) exponent = exponent * 10 + (in.Peek() - u'0');
    scale += expNegative ? -exponent : exponent;
  }
  // Trailing zeros move into scale: "7.0" stores "70" with scale -1, which becomes "7" with scale
  // 0.
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++scale;
  }
  const double zero = negative ? -0.0 : 0.0;
  if (digits.empty()) return zero;
  // Magnitude of the leading digit decides overflow and underflow before conversion.
  const long leading = scale + static_cast<long>(digits.size()) - 1;
  // Outside ±400 the value lies beyond any double, so the result is chosen without calling
  // from_chars.
  if (leading > 400) return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  if (leading < -400) return zero;
  // The text for from_chars is the digits followed by e and the scale: "0.1" becomes "1e-1".
  digits += 'e';
  digits += std::to_string(scale);
  double value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Out-of-range results inside ±400, such as "1e-400", still end as infinity or a zero carrying
  // the input's sign.
  if (result.ec == std::errc::result_out_of_range)
    value = leading > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -value : value;
}

}  // namespace

double ReadNumber(std::u16string_view text) {
  Reader in(text);
  // An '&' that is not followed by H or O reads 0: "&" and "&x1" both give 0.
  if (in.Peek() == u'&') {
    const char16_t kind = in.PeekNext();
    if (kind == u'H' || kind == u'h' || kind == u'O' || kind == u'o') {
      in.Advance();
      in.Advance();
      return ReadRadix(in, (kind == u'H' || kind == u'h') ? 16 : 8);
    }
    return 0.0;
  }
  return ReadDecimal(in);
}

}  // namespace drill
