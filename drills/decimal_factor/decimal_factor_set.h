// Multiplication of a whole number below a bound by 1.08 or 1.1, judged at 32-bit float precision.
#pragma once

#include <cstdint>

#include "problem_set.h"

namespace drill {

class DecimalFactorSet final : public ProblemSet {
 public:
  // bound: the whole numbers lie below it (100 or 1000; from 3 to 1000 in general). The
  // exercise's first problem may have 0, every later one draws 1 to bound - 1.
  explicit DecimalFactorSet(int bound) : bound_(bound) {}

  ProblemBoxes NewProblem(RandomSource& random, bool first) override;
  bool CheckAnswer(std::span<const std::u16string> answers) const override;
  std::u16string ProblemText() const override;
  int bound() const { return bound_; }

  std::int16_t a = 0;  // the whole number
  std::u16string b;    // "×"
  float c = 0;         // the factor: the float nearest 1.08 or 1.1
  float seki = 0;      // the expected product: the float nearest the exact decimal product

 private:
  int bound_;
};

}  // namespace drill
