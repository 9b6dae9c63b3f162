/*
 * Draws and judges one-digit addition and subtraction. It draws the first number, then the
 * operator, then the second. A subtraction is exchanged when the second number is larger, so the
 * result is never negative.
 */
#include "one_digit_add_sub_set.h"

#include <utility>

#include "number_text.h"
#include "read_number.h"
#include "whole_draw.h"

namespace drill {

ProblemBoxes OneDigitAddSubSet::NewProblem(RandomSource& random, bool /*first*/) {
  a = DrawWhole(random, 9);
  // A draw below one half gives "+"; one half and above give "-".
  const float r = random.NextRandom();
  b = r < 0.5f ? u"+" : u"-";
  c = DrawWhole(random, 9);
  if (b == u"-" && c > a) std::swap(a, c);
  return {BareText(a), b, BareText(c)};
}

bool OneDigitAddSubSet::CheckAnswer(std::span<const std::u16string> answers) const {
  if (answers.empty()) return false;
  const auto expected = static_cast<std::int16_t>(b == u"+" ? a + c : a - c);
  return ReadNumber(answers[0]) == static_cast<double>(expected);
}

std::u16string OneDigitAddSubSet::ProblemText() const { return SignedText(a) + b + SignedText(c); }

}  // namespace drill
