// Multiplication by 1.08 or 1.1, for both drills' bounds and any other in range: any draws give
// a whole number in its range, the exact product worked out here in hundredths is right, and any
// text is judged by the 32-bit float it rounds to.
#include "answer_checks.h"
#include "decimal_factor_set.h"
#include "scripted_random.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drill::fuzz;
  FuzzedDataProvider in(data, size);
  const int bound = in.ConsumeBool() ? (in.ConsumeBool() ? 100 : 1000) : in.ConsumeIntegralInRange(3, 1000);
  drill::DecimalFactorSet set(bound);
  for (int k = 0, problems = in.ConsumeIntegralInRange(1, 4); k < problems; ++k) {
    const bool first = k == 0;
    const float r = TakeDraw(in), s = TakeDraw(in);
    drill::ScriptedRandom random({r, s});
    const drill::ProblemBoxes boxes = set.NewProblem(random, first);
    Require(random.drawn == 2, "two draws a problem");

    const int a = first ? Scaled(r, bound) : Scaled(r, bound - 1) + 1;
    const bool small = s < 0.5f;
    const std::u16string factor = small ? u"1.08" : u"1.1";
    Require(boxes == drill::ProblemBoxes{Digits(a), u"×", factor}, "the boxes show the draw", boxes.first + boxes.op + boxes.second);
    Require(set.ProblemText() == u" " + Digits(a) + u"×" + u" " + factor, "the problem text", set.ProblemText());

    const long long hundredths = static_cast<long long>(a) * (small ? 108 : 110);
    const std::u16string right = DecimalText(hundredths, 2);
    const float expected = NearestFloatOf(right);
    RequireRightForms(set, {right});
    RequireJudged(set, {u"0" + FixedText(hundredths, 2) + u"0"}, true, "leading and trailing zeros are right");
    RequireJudged(set, {DecimalText(hundredths + 1, 2)}, false, "a hundredth more is wrong");
    if (hundredths > 0) RequireJudged(set, {DecimalText(hundredths - 1, 2)}, false, "a hundredth less is wrong");
    const auto answers = TakeAnswers(in);
    RequireJudged(set, answers, !answers.empty() && RoundsTo(answers[0], expected), "any text is judged by its float");
  }
  return 0;
}
