/*
 * Turns fuzzer bytes into what the drill fuzz targets feed the problem sets: UTF-16 texts of any
 * unit values, up to three answer texts, and draws in [0, 1) shaped toward the spots where scaling
 * a draw changes its whole part. It also writes the expected number texts as widened ASCII and
 * reports a broken property by aborting.
 */
#include "fuzz_input.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "scripted_random.h"
#include "utf16_text.h"
#include "utf8_text.h"

namespace drill::fuzz {

std::u16string TakeText(FuzzedDataProvider& in, std::size_t maxUnits) {
  // Two bytes make one unit, low byte first, so a length of maxUnits * 2 bytes gives at most
  // maxUnits units; an odd last byte is dropped.
  const std::string bytes = in.ConsumeRandomLengthString(maxUnits * 2);
  std::u16string text;
  for (std::size_t k = 0; k + 1 < bytes.size(); k += 2)
    text += static_cast<char16_t>(static_cast<unsigned char>(bytes[k]) | (static_cast<unsigned char>(bytes[k + 1]) << 8));
  return text;
}

std::vector<std::u16string> TakeAnswers(FuzzedDataProvider& in) {
  // Zero texts is allowed, so targets also see an answer list with no boxes at all.
  std::vector<std::u16string> answers(in.ConsumeIntegralInRange<std::size_t>(0, 3));
  for (auto& answer : answers) answer = TakeText(in, 128);
  return answers;
}

float TakeDraw(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:  // every bit pattern below that of 1.0f is a float in [0, 1)
      // The remainder keeps every pattern from zero through the subnormals up to the largest float
      // below 1.0f, so no NaN, negative or value of 1 or more comes out.
      return std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>() % 0x3F800000u);
    case 1:  // the even grid of 2^24 steps
      // The top 24 bits times 2^-24 give the multiples of 2^-24 in [0, 1), all exactly
      // representable.
      return static_cast<float>(in.ConsumeIntegral<std::uint32_t>() >> 8) * 0x1p-24f;
    case 2: {  // next to j / d, where a draw times d turns from one whole number to the next
      const auto d = in.ConsumeIntegralInRange<std::uint32_t>(1, 20000);
      const auto j = in.ConsumeIntegralInRange<std::uint32_t>(0, d);
      const int steps = in.ConsumeIntegralInRange<int>(-3, 3);
      // j may equal d, and stepping upward may also reach 1.0f, so the result is checked again
      // before it is returned.
      float r = static_cast<float>(static_cast<double>(j) / d);
      for (int s = 0; s < std::abs(steps); ++s) r = std::nextafter(r, steps < 0 ? 0.0f : 1.0f);
      // A value of 1.0f is replaced by kBelowOne to keep the draw in [0, 1).
      return r < 1.0f ? r : kBelowOne;
    }
    default: {
      constexpr float kEdges[] = {0.0f, 0.5f, kBelowOne, 0x1.fffffep-2f, 0x1p-149f};
      return kEdges[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kEdges) - 1)];
    }
  }
}

void Fail(std::string_view what, std::u16string_view detail) {
  std::fprintf(stderr, "\nproperty broken: %.*s\n", static_cast<int>(what.size()), what.data());
  if (!detail.empty()) {
    const std::string shown = Utf8FromUtf16(detail);
    std::fprintf(stderr, "  with: \"%s\"\n", shown.c_str());
  }
  std::abort();
}

std::u16string Digits(long long value) { return WidenAscii(std::to_string(value)); }

std::u16string DecimalText(long long units, int places, bool noLeadingZero) {
  const bool negative = units < 0;
  // The magnitude is taken in unsigned arithmetic, so the most negative long long is also negated
  // without overflow.
  const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(units) : units;
  unsigned long long scale = 1;
  for (int k = 0; k < places; ++k) scale *= 10;
  const unsigned long long whole = magnitude / scale;
  std::string fraction = std::to_string(magnitude % scale);
  // The remainder is padded to `places` digits before its trailing zeros go: (5, 2) has whole 0
  // and fraction "5", padded to "05", giving "0.05", or ".05" with noLeadingZero.
  fraction.insert(0, static_cast<std::size_t>(places) - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string text = negative ? "-" : "";
  if (!(noLeadingZero && whole == 0 && !fraction.empty())) text += std::to_string(whole);
  if (!fraction.empty()) text += "." + fraction;
  return WidenAscii(text);
}

std::u16string FixedText(long long units, int places) {
  if (places == 0) return Digits(units);
  const bool negative = units < 0;
  std::string digits = std::to_string(negative ? 0ULL - static_cast<unsigned long long>(units) : units);
  // Too few digits are padded to places + 1 so a "0" stays before the point: (5, 2) becomes "005",
  // then "0.05".
  if (digits.size() <= static_cast<std::size_t>(places)) digits.insert(0, places + 1 - digits.size(), '0');
  digits.insert(digits.size() - places, ".");
  return WidenAscii((negative ? "-" : "") + digits);
}

}  // namespace drill::fuzz
