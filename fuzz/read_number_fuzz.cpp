// ReadNumber on any text: never a crash or NaN, blanks never matter, and the value is the one
// strtod gives for the leading number read again here from scratch.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "read_number.h"

namespace drill::fuzz {
namespace {

std::u16string WithoutBlanks(std::u16string_view text) {
  std::u16string out;
  for (char16_t ch : text)
    if (ch != u' ' && ch != u'\t' && ch != u'\n') out += ch;
  return out;
}

bool IsAsciiDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

int RadixDigit(char16_t ch, int base) {
  int v = 99;
  if (IsAsciiDigit(ch)) v = ch - u'0';
  if (ch >= u'a' && ch <= u'f') v = ch - u'a' + 10;
  if (ch >= u'A' && ch <= u'F') v = ch - u'A' + 10;
  return v < base ? v : -1;
}

// What the leading number should read, for a text without blanks. `exact` is false only for
// &H / &O numbers too long to hold exactly, whose rounding is the reader's own choice.
struct Expected {
  double value = 0;
  bool exact = true;
};

Expected ExpectedRadix(std::u16string_view t, int base) {
  std::uint64_t value = 0;
  int significant = 0;
  for (std::size_t k = 0; k < t.size() && RadixDigit(t[k], base) >= 0; ++k) {
    if (value == 0 && RadixDigit(t[k], base) == 0) continue;
    if (++significant > (base == 16 ? 13 : 17)) return {0, false};
    value = value * base + RadixDigit(t[k], base);
  }
  return {static_cast<double>(value)};
}

Expected ExpectedValue(std::u16string_view t) {
  if (!t.empty() && t[0] == u'&') {
    if (t.size() < 2) return {};
    const char16_t kind = t[1];
    if (kind == u'H' || kind == u'h') return ExpectedRadix(t.substr(2), 16);
    if (kind == u'O' || kind == u'o') return ExpectedRadix(t.substr(2), 8);
    return {};
  }
  std::string number;
  std::size_t k = 0;
  if (k < t.size() && (t[k] == u'+' || t[k] == u'-')) number += static_cast<char>(t[k++]);
  bool digits = false;
  for (; k < t.size() && IsAsciiDigit(t[k]); ++k, digits = true) number += static_cast<char>(t[k]);
  if (k < t.size() && t[k] == u'.') {
    number += '.';
    for (++k; k < t.size() && IsAsciiDigit(t[k]); ++k, digits = true) number += static_cast<char>(t[k]);
  }
  if (!digits) return {};
  if (k < t.size() && (t[k] == u'E' || t[k] == u'e' || t[k] == u'D' || t[k] == u'd')) {
    number += 'e';
    ++k;
    if (k < t.size() && (t[k] == u'+' || t[k] == u'-')) number += static_cast<char>(t[k++]);
    std::string exponent;
    for (; k < t.size() && IsAsciiDigit(t[k]); ++k) exponent += static_cast<char>(t[k]);
    number += exponent.empty() ? "0" : exponent;
  }
  return {std::strtod(number.c_str(), nullptr)};
}

bool SameDouble(double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); }

}  // namespace
}  // namespace drill::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drill::fuzz;
  std::u16string text;
  for (std::size_t k = 0; k + 1 < size; k += 2) text += static_cast<char16_t>(data[k] | (data[k + 1] << 8));

  const double read = drill::ReadNumber(text);
  Require(!std::isnan(read), "ReadNumber never gives NaN", text);
  const std::u16string bare = WithoutBlanks(text);
  Require(SameDouble(read, drill::ReadNumber(bare)), "blanks, tabs and line feeds change nothing", text);

  const Expected expected = ExpectedValue(bare);
  if (expected.exact) {
    // Zero compares by value: a lone sign or "-0" may keep or drop its sign.
    const bool same = expected.value == 0 ? read == 0 : SameDouble(read, expected.value);
    Require(same, "the value is the nearest double to the leading number", text);
  } else {
    Require(read >= 0, "an &H / &O number is never negative", text);
  }
  return 0;
}
