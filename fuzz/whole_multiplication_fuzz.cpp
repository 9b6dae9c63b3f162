// Whole-number multiplication, for both drills' first-factor limits and any other in range:
// any draws give a problem in range whose own product is right, and any text is judged by it.
#include "answer_checks.h"
#include "scripted_random.h"
#include "whole_multiplication_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drill::fuzz;
  FuzzedDataProvider in(data, size);
  const int amax = in.ConsumeBool() ? (in.ConsumeBool() ? 9 : 999) : in.ConsumeIntegralInRange(2, 999);
  drill::WholeMultiplicationSet set(amax);
  for (int k = 0, problems = in.ConsumeIntegralInRange(1, 4); k < problems; ++k) {
    const float r1 = TakeDraw(in), r2 = TakeDraw(in);
    drill::ScriptedRandom random({r1, r2});
    const drill::ProblemBoxes boxes = set.NewProblem(random, k == 0);
    Require(random.drawn == 2, "two draws a problem");

    const int a = Scaled(r1, amax) + 1, c = Scaled(r2, 9) + 1;
    Require(boxes == drill::ProblemBoxes{Digits(a), u"×", Digits(c)}, "the boxes show the draw", boxes.first + boxes.op + boxes.second);
    Require(set.ProblemText() == u" " + Digits(a) + u"×" + u" " + Digits(c), "the problem text", set.ProblemText());

    const int product = a * c;
    RequireRightForms(set, {Digits(product)});
    RequireJudged(set, {Digits(product) + u".00"}, true, "trailing zeros are right");
    RequireJudged(set, {Digits(product - 1)}, false, "one less is wrong");
    RequireJudged(set, {Digits(product) + u".5"}, false, "a half more is wrong");
    const auto answers = TakeAnswers(in);
    RequireJudged(set, answers, !answers.empty() && ReadsAs(answers[0], product), "any text is judged by its number");
  }
  return 0;
}
