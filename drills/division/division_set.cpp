/*
 * Draws and judges division with a remainder: NewProblem stores a, b and c and returns the three
 * box texts, CheckAnswer compares the two typed answers with a / c and a % c, and ProblemText
 * joins the stored values.
 */
#include "division_set.h"

#include <utility>

#include "number_text.h"
#include "read_number.h"
#include "whole_draw.h"

namespace drill {

ProblemBoxes DivisionSet::NewProblem(RandomSource& random, bool /*first*/) {
  a = DrawWhole(random, dividendLimit_);
  b = u"÷";
  c = DrawWhole(random, divisorLimit_);
  // Only a larger divisor is exchanged: draws 3 then 8 give 8 ÷ 3, while 7 and 7 stay.
  if (c > a) std::swap(a, c);
  return {BareText(a), b, BareText(c)};
}

bool DivisionSet::CheckAnswer(std::span<const std::u16string> answers) const {
  if (answers.size() < 2 || c == 0) return false;  // c is at least 1 after any draw
  // Integer division truncates; 58 ÷ 3 gives quotient 19 and remainder 1.
  const auto quotient = static_cast<std::int16_t>(a / c);
  const auto remainder = static_cast<std::int16_t>(a % c);
  const bool quotientRight = ReadNumber(answers[0]) == static_cast<double>(quotient);
  const bool remainderRight = ReadNumber(answers[1]) == static_cast<double>(remainder);
  return quotientRight && remainderRight;
}

std::u16string DivisionSet::ProblemText() const { return SignedText(a) + b + SignedText(c); }

}  // namespace drill
