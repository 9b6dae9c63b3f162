// Checks shared by the problem-set fuzz targets: how a set judges given texts.
#pragma once

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "problem_set.h"
#include "read_number.h"

namespace drill::fuzz {

// The whole part of a draw times k, in double precision, where the product is exact.
inline int Scaled(float r, int k) { return static_cast<int>(std::floor(static_cast<double>(r) * k)); }

inline void RequireJudged(const ProblemSet& set, const std::vector<std::u16string>& answers, bool right,
                          std::string_view what) {
  if (set.CheckAnswer(answers) != right) Fail(what, answers.empty() ? std::u16string_view() : answers[0]);
}

// The right texts, and the ways of typing them that reading must forgive: blanks, tabs and line
// feeds anywhere around, letters behind, a plus sign before.
inline void RequireRightForms(const ProblemSet& set, const std::vector<std::u16string>& right) {
  RequireJudged(set, right, true, "the right answer is right");
  for (const auto& [before, after] : {std::pair<std::u16string_view, std::u16string_view>{u"  ", u""},
                                      {u"\t", u"\n"}, {u"", u"abc"}, {u"+", u" x"}}) {
    std::vector<std::u16string> typed;
    for (const auto& box : right) typed.push_back(std::u16string(before) + box + std::u16string(after));
    RequireJudged(set, typed, true, "the right answer with blanks or letters around is right");
  }
}

// A whole-number judgment made here: the typed text reads exactly as the expected value.
inline bool ReadsAs(const std::u16string& text, long long expected) { return ReadNumber(text) == static_cast<double>(expected); }

// A float judgment made here: the typed value rounds to the expected 32-bit float.
inline bool RoundsTo(const std::u16string& text, float expected) {
  const double v = ReadNumber(text);
  return std::fabs(v) <= 1e30 && static_cast<float>(v) == expected;
}

// The 32-bit float nearest to a decimal text, by the C library's correctly rounded reading.
inline float NearestFloatOf(const std::u16string& decimal) {
  const std::string ascii(decimal.begin(), decimal.end());
  return std::strtof(ascii.c_str(), nullptr);
}

}  // namespace drill::fuzz
