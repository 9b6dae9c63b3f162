/*
 * Draws a first factor up to amax and a second from 1 to 9, never exchanged, so 3 × 4 and 4 × 3
 * are different problems. CheckAnswer recomputes a × c and compares it with the number read from
 * the first box.
 */
#include "whole_multiplication_set.h"

#include "number_text.h"
#include "read_number.h"
#include "whole_draw.h"

namespace drill {

ProblemBoxes WholeMultiplicationSet::NewProblem(RandomSource& random, bool /*first*/) {
  a = DrawWhole(random, amax_);
  b = u"×";
  c = DrawWhole(random, 9);
  return {BareText(a), b, BareText(c)};
}

bool WholeMultiplicationSet::CheckAnswer(std::span<const std::u16string> answers) const {
  if (answers.empty()) return false;
  const auto product = static_cast<std::int16_t>(a * c);  // at most 999 × 9 = 8991
  return ReadNumber(answers[0]) == static_cast<double>(product);
}

std::u16string WholeMultiplicationSet::ProblemText() const { return SignedText(a) + b + SignedText(c); }

}  // namespace drill
