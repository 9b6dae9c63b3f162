// One-digit addition and subtraction: any draws give a problem in range whose own answer is
// right, and any typed texts are judged exactly as the sum or difference reads.
#include "answer_checks.h"
#include "one_digit_add_sub_set.h"
#include "scripted_random.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drill::fuzz;
  FuzzedDataProvider in(data, size);
  drill::OneDigitAddSubSet set;
  // Each input makes one to four problems on the same set, and only the first is flagged as the
  // opening one by passing k == 0.
  for (int k = 0, problems = in.ConsumeIntegralInRange(1, 4); k < problems; ++k) {
    // The draws are taken in the order the set uses them: first operand, operator, second operand.
    const float r1 = TakeDraw(in), r2 = TakeDraw(in), r3 = TakeDraw(in);
    drill::ScriptedRandom random({r1, r2, r3});
    const drill::ProblemBoxes boxes = set.NewProblem(random, k == 0);
    Require(random.drawn == 3, "three draws a problem");

    int a = Scaled(r1, 9) + 1, c = Scaled(r3, 9) + 1;
    const bool plus = r2 < 0.5f;
    // A difference is never negative. With the operator draw at 0.5 or above and operands 3 and 7,
    // the pair swaps to 7 - 3, giving 4.
    if (!plus && c > a) std::swap(a, c);
    const std::u16string op = plus ? u"+" : u"-";
    Require(boxes == drill::ProblemBoxes{Digits(a), op, Digits(c)}, "the boxes show the draw", boxes.first + boxes.op + boxes.second);
    // Each operand in the problem text has one leading blank.
    Require(set.ProblemText() == u" " + Digits(a) + op + u" " + Digits(c), "the problem text", set.ProblemText());

    const int answer = plus ? a + c : a - c;
    RequireRightForms(set, {Digits(answer)});
    RequireJudged(set, {Digits(answer) + u".0"}, true, "a trailing .0 is right");
    RequireJudged(set, {Digits(answer + 1)}, false, "one more is wrong");
    RequireJudged(set, {Digits(answer) + u".5"}, false, "a half more is wrong");
    RequireJudged(set, {}, false, "no box is wrong");
    const auto answers = TakeAnswers(in);
    // Fuzzed texts are right only when the first one reads as the answer, so an empty list is
    // always wrong.
    RequireJudged(set, answers, !answers.empty() && ReadsAs(answers[0], answer), "any text is judged by its number");
  }
  return 0;
}
