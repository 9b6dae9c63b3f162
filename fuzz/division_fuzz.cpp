// Division with a remainder, for both drills' limits and any other in range: any draws give
// 1 <= divisor <= dividend, the quotient and remainder worked out here are right, and any two
// texts are judged by both numbers.
#include "answer_checks.h"
#include "division_set.h"
#include "scripted_random.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drill::fuzz;
  FuzzedDataProvider in(data, size);
  int dividendLimit = 99, divisorLimit = 9;
  // Case 0 keeps 99 and 9, case 1 uses 999 and 99, and any other case takes each limit freely from
  // 2 to 1000.
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: break;
    case 1: dividendLimit = 999, divisorLimit = 99; break;
    // The divisor limit may exceed the dividend limit; the swap below still keeps the divisor no
    // larger than the dividend.
    default: dividendLimit = in.ConsumeIntegralInRange(2, 1000), divisorLimit = in.ConsumeIntegralInRange(2, 1000);
  }
  drill::DivisionSet set(dividendLimit, divisorLimit);
  for (int k = 0, problems = in.ConsumeIntegralInRange(1, 4); k < problems; ++k) {
    const float r1 = TakeDraw(in), r2 = TakeDraw(in);
    drill::ScriptedRandom random({r1, r2});
    const drill::ProblemBoxes boxes = set.NewProblem(random, k == 0);
    Require(random.drawn == 2, "two draws a problem");

    // With r1 = 0.5 and limit 99 the dividend is 49 + 1 = 50; with r2 = 0.9 and limit 9 the
    // divisor is 8 + 1 = 9, giving 50 ÷ 9, quotient 5 and remainder 5.
    int a = Scaled(r1, dividendLimit) + 1, c = Scaled(r2, divisorLimit) + 1;
    if (c > a) std::swap(a, c);
    Require(boxes == drill::ProblemBoxes{Digits(a), u"÷", Digits(c)}, "the boxes show the draw", boxes.first + boxes.op + boxes.second);
    Require(set.ProblemText() == u" " + Digits(a) + u"÷" + u" " + Digits(c), "the problem text", set.ProblemText());

    // Because a >= c >= 1, the quotient is at least 1 and the remainder lies in [0, c).
    const int quotient = a / c, remainder = a - quotient * c;
    RequireRightForms(set, {Digits(quotient), Digits(remainder)});
    // An empty box is used here only when the remainder is 0.
    RequireJudged(set, {Digits(quotient), remainder == 0 ? u"" : Digits(remainder)}, true, "an empty remainder box reads 0");
    RequireJudged(set, {Digits(quotient + 1), Digits(remainder)}, false, "a wrong quotient is wrong");
    RequireJudged(set, {Digits(quotient), Digits(remainder + 1)}, false, "a wrong remainder is wrong");
    RequireJudged(set, {u"", Digits(remainder)}, false, "an empty quotient box is wrong");
    // A right quotient alone is still judged wrong when the remainder box is missing.
    RequireJudged(set, {Digits(quotient)}, false, "one box of two is wrong");
    const auto answers = TakeAnswers(in);
    // Fewer than two texts can never be right, and a third text plays no part in the judgment.
    const bool right = answers.size() >= 2 && ReadsAs(answers[0], quotient) && ReadsAs(answers[1], remainder);
    RequireJudged(set, answers, right, "any two texts are judged by both numbers");
  }
  return 0;
}
