#include "decimal_factor_set.h"

#include <cmath>

#include "nearest_float.h"
#include "number_text.h"
#include "read_number.h"
#include "whole_draw.h"

namespace drill {

ProblemBoxes DecimalFactorSet::NewProblem(RandomSource& random, bool first) {
  a = first ? DrawWhole(random, bound_, DrawFrom::Zero) : DrawWhole(random, bound_ - 1, DrawFrom::One);
  b = u"×";
  c = random.NextRandom() < 0.5f ? 1.08f : 1.1f;
  // Hundredths: the float factor lies a little above its decimal, by far less than 0.005/a,
  // so the product's whole part is exactly 108 a or 110 a; both products are exact in double.
  const double hundredths = std::floor(static_cast<double>(static_cast<float>(a)) * static_cast<double>(c) * 100.0);
  seki = static_cast<float>(hundredths / 100.0);
  return {BareText(a), b, BareText(c)};
}

bool DecimalFactorSet::CheckAnswer(std::span<const std::u16string> answers) const {
  if (answers.empty()) return false;
  const auto typed = NearestFloat(ReadNumber(answers[0]));
  return typed && *typed == seki;
}

std::u16string DecimalFactorSet::ProblemText() const { return SignedText(a) + b + SignedText(c); }

}  // namespace drill
