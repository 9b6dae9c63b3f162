// Addition and subtraction of tenths from 0.0 to 1000.0, held and judged as 32-bit floats.
#pragma once

#include <cstdint>

#include "problem_set.h"

namespace drill {

class DecimalAddSubSet final : public ProblemSet {
 public:
  ProblemBoxes NewProblem(RandomSource& random, bool first) override;
  bool CheckAnswer(std::span<const std::u16string> answers) const override;
  std::u16string ProblemText() const override;

  std::int16_t a = 0;   // first operand as drawn, in tenths (0 to 10000)
  std::u16string b;     // "+" or "-"
  std::int16_t c = 0;   // second operand as drawn, in tenths
  float aa = 0;         // first operand shown; the larger one in a "-" problem
  float cc = 0;         // second operand shown
  float r = 0;          // working value: a draw times 10000, then ten times the result
  float waa = 0;        // "+": the sum in tenths
  float wa = 0;         // "+": the expected sum
  std::int16_t saa = 0; // "-": the difference in tenths
  float sa = 0;         // "-": the expected difference

 private:
  // One operand: a draw times 10000 made whole half-up, as tenths and as the shown value.
  void DrawOperand(RandomSource& random, std::int16_t& tenths, float& shown);
};

}  // namespace drill
