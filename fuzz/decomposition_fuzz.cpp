// Decomposition, for both drills' maxnum and any other in range: any draws, redraws included,
// give 1 <= part < whole <= maxnum, the missing part is right, and any text is judged by it.
#include <vector>

#include "answer_checks.h"
#include "decomposition_set.h"
#include "scripted_random.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drill::fuzz;
  FuzzedDataProvider in(data, size);
  const int maxnum = in.ConsumeBool() ? (in.ConsumeBool() ? 9 : 99) : in.ConsumeIntegralInRange(2, 1000);
  drill::DecompositionSet set(maxnum);
  for (int k = 0, problems = in.ConsumeIntegralInRange(1, 4); k < problems; ++k) {
    std::vector<float> draws(in.ConsumeIntegralInRange<std::size_t>(1, 24));
    for (float& r : draws) r = TakeDraw(in);
    // What follows the fuzzer's draws is one that surely differs from the whole, as a working
    // source always comes to: the set's redraws end there.
    const int whole = Scaled(draws[0], maxnum) + 1;
    draws.push_back(whole == 1 ? drill::kBelowOne : 0.0f);
    drill::ScriptedRandom random(draws);
    const drill::ProblemBoxes boxes = set.NewProblem(random, k == 0);

    std::size_t used = 1;
    int a = whole, c = whole;
    while (c == a) c = Scaled(draws.at(used++), maxnum) + 1;
    Require(random.drawn == used, "one draw for the whole, then draws until the part differs");
    if (c > a) std::swap(a, c);
    Require(boxes == drill::ProblemBoxes{Digits(a), u"+", Digits(c)}, "the boxes show the draw", boxes.first + boxes.op + boxes.second);
    Require(set.ProblemText() == u" " + Digits(a) + u"=" + u" " + Digits(c) + u"+□", "the problem text", set.ProblemText());

    const int missing = a - c;
    RequireRightForms(set, {Digits(missing)});
    RequireJudged(set, {Digits(missing) + u"."}, true, "a trailing point is right");
    RequireJudged(set, {Digits(a)}, false, "the whole is wrong");
    RequireJudged(set, {Digits(missing) + u".5"}, false, "a half more is wrong");
    RequireJudged(set, {u""}, false, "an empty box is wrong");
    const auto answers = TakeAnswers(in);
    RequireJudged(set, answers, !answers.empty() && ReadsAs(answers[0], missing), "any text is judged by its number");
  }
  return 0;
}
