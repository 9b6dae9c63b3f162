// Whole-number division with a remainder: a ÷ c with 1 ≤ c ≤ a, judged on quotient and remainder.
#pragma once

#include <cstdint>

#include "problem_set.h"

namespace drill {

class DivisionSet final : public ProblemSet {
 public:
  // The largest dividend and the largest divisor drawn, each from 2 to 1000.
  DivisionSet(int dividendLimit, int divisorLimit) : dividendLimit_(dividendLimit), divisorLimit_(divisorLimit) {}

  ProblemBoxes NewProblem(RandomSource& random, bool first) override;
  // The quotient box's text, then the remainder box's; both must be right.
  bool CheckAnswer(std::span<const std::u16string> answers) const override;
  std::u16string ProblemText() const override;
  int dividendLimit() const { return dividendLimit_; }
  int divisorLimit() const { return divisorLimit_; }

  std::int16_t a = 0;  // dividend
  std::u16string b;    // "÷"
  std::int16_t c = 0;  // divisor

 private:
  int dividendLimit_;
  int divisorLimit_;
};

}  // namespace drill
