// Fuzzer bytes made into what the drills take: typed texts, random draws, and a loud failure.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace drill::fuzz {

// A text of at most maxUnits UTF-16 code units, any values (lone surrogates included).
std::u16string TakeText(FuzzedDataProvider& in, std::size_t maxUnits);

// Zero to three typed texts, as the answer boxes could hold them.
std::vector<std::u16string> TakeAnswers(FuzzedDataProvider& in);

// A value NextRandom may give: any float in [0, 1), with the edges of the draws made likely
// (0, one half, the largest float below 1, and a few steps either side of a fraction j / d).
float TakeDraw(FuzzedDataProvider& in);

// Shows the broken property and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] void Fail(std::string_view what, std::u16string_view detail = {});
inline void Require(bool holds, std::string_view what, std::u16string_view detail = {}) {
  if (!holds) Fail(what, detail);
}

// Decimal digits of a whole number, as the boxes show it: "-" before a negative one.
std::u16string Digits(long long value);

// units / 10^places with the trailing zeros of the fraction and a bare point left out:
// (1801, 1) "180.1", (20, 1) "2", (5, 1) "0.5", (2750, 2) "27.5". With noLeadingZero a value
// below 1 loses its "0" before the point (".5"), as the problem texts write it.
std::u16string DecimalText(long long units, int places, bool noLeadingZero = false);

// units / 10^places with every place written: (1000, 1) "100.0", (2750, 2) "27.50".
std::u16string FixedText(long long units, int places);

}  // namespace drill::fuzz
