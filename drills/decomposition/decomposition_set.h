// Decomposition: a whole a, a given part c below it, and the missing part a - c to type.
#pragma once

#include <cstdint>

#include "problem_set.h"

namespace drill {

class DecompositionSet final : public ProblemSet {
 public:
  // maxnum, the largest whole drawn, from 2 to 1000.
  explicit DecompositionSet(int maxnum) : maxnum_(maxnum) {}

  ProblemBoxes NewProblem(RandomSource& random, bool first) override;
  bool CheckAnswer(std::span<const std::u16string> answers) const override;
  std::u16string ProblemText() const override;
  int maxnum() const { return maxnum_; }

  std::int16_t a = 0;  // the whole, 2 to maxnum
  std::u16string b;    // "+"
  std::int16_t c = 0;  // the given part, 1 to a - 1

 private:
  int maxnum_;
};

}  // namespace drill
