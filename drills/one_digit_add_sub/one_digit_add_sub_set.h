// One-digit addition and subtraction: a + c or a - c with a, c from 1 to 9, never negative.
#pragma once

#include <cstdint>

#include "problem_set.h"

namespace drill {

class OneDigitAddSubSet final : public ProblemSet {
 public:
  ProblemBoxes NewProblem(RandomSource& random, bool first) override;
  bool CheckAnswer(std::span<const std::u16string> answers) const override;
  std::u16string ProblemText() const override;

  std::int16_t a = 0;
  std::u16string b;  // "+" or "-"
  std::int16_t c = 0;
};

}  // namespace drill
