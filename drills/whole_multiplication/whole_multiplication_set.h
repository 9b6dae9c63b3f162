// Whole-number multiplication: a × c with a from 1 to amax and c from 1 to 9.
#pragma once

#include <cstdint>

#include "problem_set.h"

namespace drill {

class WholeMultiplicationSet final : public ProblemSet {
 public:
  // amax, the largest first factor, from 2 to 999 (so that the product fits in 16 bits).
  explicit WholeMultiplicationSet(int amax) : amax_(amax) {}

  ProblemBoxes NewProblem(RandomSource& random, bool first) override;
  bool CheckAnswer(std::span<const std::u16string> answers) const override;
  std::u16string ProblemText() const override;
  int amax() const { return amax_; }

  std::int16_t a = 0;  // first factor
  std::u16string b;    // "×"
  std::int16_t c = 0;  // second factor

 private:
  int amax_;
};

}  // namespace drill
