#include "decimal_add_sub_set.h"

#include <utility>

#include "half_up.h"
#include "nearest_float.h"
#include "number_text.h"
#include "read_number.h"

namespace drill {

void DecimalAddSubSet::DrawOperand(RandomSource& random, std::int16_t& tenths, float& shown) {
  // The product is exact in double; storing it in r rounds it to the nearest float first,
  // and that rounded value is what is made whole.
  r = static_cast<float>(static_cast<double>(random.NextRandom()) * 10000.0);
  tenths = static_cast<std::int16_t>(HalfUp(r));
  shown = static_cast<float>(static_cast<double>(tenths) / 10.0);
}

ProblemBoxes DecimalAddSubSet::NewProblem(RandomSource& random, bool /*first*/) {
  DrawOperand(random, a, aa);
  b = random.NextRandom() < 0.5f ? u"+" : u"-";
  DrawOperand(random, c, cc);
  if (b == u"-" && cc > aa) std::swap(aa, cc);
  if (b == u"+") {
    r = static_cast<float>((static_cast<double>(aa) + static_cast<double>(cc)) * 10.0);
    waa = HalfUp(r);
    wa = static_cast<float>(static_cast<double>(waa) / 10.0);
  } else {
    r = static_cast<float>((static_cast<double>(aa) - static_cast<double>(cc)) * 10.0);
    saa = static_cast<std::int16_t>(HalfUp(r));
    sa = static_cast<float>(static_cast<double>(saa) / 10.0);
  }
  return {BareText(aa), b, BareText(cc)};
}

bool DecimalAddSubSet::CheckAnswer(std::span<const std::u16string> answers) const {
  if (answers.empty()) return false;
  const auto typed = NearestFloat(ReadNumber(answers[0]));
  return typed && *typed == (b == u"+" ? wa : sa);
}

std::u16string DecimalAddSubSet::ProblemText() const { return SignedText(aa) + b + SignedText(cc); }

}  // namespace drill
