// Decimal addition and subtraction in tenths: any draws give operands from 0.0 to 1000.0 shown
// as their exact tenths, the exact sum or difference worked out here in whole tenths is right,
// and any text is judged by the 32-bit float it rounds to.
#include <cmath>

#include "answer_checks.h"
#include "decimal_add_sub_set.h"
#include "scripted_random.h"

namespace {

// A draw made an operand in tenths: the product with 10000 as a 32-bit float, a fraction of
// one half or more going up.
int Tenths(float r) {
  const float product = static_cast<float>(static_cast<double>(r) * 10000.0);
  const double whole = std::floor(product);
  return static_cast<int>(whole) + (product - whole >= 0.5 ? 1 : 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drill::fuzz;
  FuzzedDataProvider in(data, size);
  drill::DecimalAddSubSet set;
  for (int k = 0, problems = in.ConsumeIntegralInRange(1, 4); k < problems; ++k) {
    const float r1 = TakeDraw(in), r2 = TakeDraw(in), r3 = TakeDraw(in);
    drill::ScriptedRandom random({r1, r2, r3});
    const drill::ProblemBoxes boxes = set.NewProblem(random, k == 0);
    Require(random.drawn == 3, "three draws a problem");

    int a = Tenths(r1), c = Tenths(r3);
    Require(a >= 0 && a <= 10000 && c >= 0 && c <= 10000, "operands from 0.0 to 1000.0");
    const bool plus = r2 < 0.5f;
    if (!plus && c > a) std::swap(a, c);
    const std::u16string op = plus ? u"+" : u"-";
    Require(boxes == drill::ProblemBoxes{DecimalText(a, 1), op, DecimalText(c, 1)}, "the boxes show the exact tenths",
            boxes.first + boxes.op + boxes.second);
    Require(set.ProblemText() == u" " + DecimalText(a, 1, true) + op + u" " + DecimalText(c, 1, true), "the problem text",
            set.ProblemText());

    const int answer = plus ? a + c : a - c;
    const std::u16string right = DecimalText(answer, 1);
    const float expected = NearestFloatOf(right);
    RequireRightForms(set, {right});
    RequireJudged(set, {FixedText(answer, 1) + u"0"}, true, "trailing zeros are right");
    RequireJudged(set, {DecimalText(answer + 1, 1)}, false, "a tenth more is wrong");
    if (answer > 0) RequireJudged(set, {DecimalText(answer - 1, 1)}, false, "a tenth less is wrong");
    if (answer % 10 != 0) RequireJudged(set, {Digits(answer / 10)}, false, "the whole part alone is wrong");
    const auto answers = TakeAnswers(in);
    RequireJudged(set, answers, !answers.empty() && RoundsTo(answers[0], expected), "any text is judged by its float");
  }
  return 0;
}
