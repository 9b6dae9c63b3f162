/*
 * Tests DecompositionSet by scripting each draw with the value WholeDraw gives for a wanted whole.
 * The tests check the draw order, the redraw of equal values, the exchange that makes the larger
 * value the whole, the ends of the range and a stuck source. They also check the judging of the
 * missing part and chi-square bounds showing every (whole, part) pair comes equally often over
 * many seeded problems.
 */
#include "decomposition_set.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "scripted_random.h"
#include "set_test_support.h"

namespace drill {
namespace {

using namespace set_test;

// Turns each wanted whole into its draw value, so {7, 3} scripts the first and second draws. The
// problem is drawn with first false.
DecompositionSet Drawn(int maxnum, std::vector<int> draws) {
  std::vector<float> values;
  for (int v : draws) values.push_back(WholeDraw(v, maxnum));
  ScriptedRandom random(values);
  DecompositionSet set(maxnum);
  set.NewProblem(random, false);
  return set;
}

// Each number gets a leading space, so whole 7 and part 3 give seven characters.
TEST(DecompositionSet, DrawsTheWholeThenTheGivenPartAndShowsThem) {
  ScriptedRandom random({WholeDraw(7, 9), WholeDraw(3, 9)});
  DecompositionSet set(9);
  EXPECT_EQ(set.NewProblem(random, true), (ProblemBoxes{u"7", u"+", u"3"}));
  EXPECT_EQ(random.drawn, 2u);
  EXPECT_EQ(set.ProblemText(), u" 7= 3+□");
  EXPECT_EQ(set.ProblemText().size(), 7u);
  EXPECT_EQ(Drawn(99, {45, 12}).ProblemText(), u" 45= 12+□");
}

// The draw counts prove the redraw: {5, 5, 5, 2} takes four draws, redrawing c twice before 2
// differs. In {5, 5, 8}, 8 is exchanged into a.
TEST(DecompositionSet, EqualDrawsAreDrawnAgainAndTheLargerBecomesTheWhole) {
  struct Case { int maxnum; std::vector<int> draws; int a, c; };
  const std::vector<Case> cases = {
      {9, {3, 7}, 7, 3},
      {9, {7, 3}, 7, 3},
      {9, {5, 5, 5, 2}, 5, 2},
      {9, {5, 5, 8}, 8, 5},
      {99, {98, 99}, 99, 98},
      {99, {1, 99}, 99, 1},
  };
  for (const Case& k : cases) {
    std::vector<float> values;
    for (int v : k.draws) values.push_back(WholeDraw(v, k.maxnum));
    ScriptedRandom random(values);
    DecompositionSet set(k.maxnum);
    set.NewProblem(random, false);
    EXPECT_EQ(random.drawn, k.draws.size());
    EXPECT_EQ(set.a, k.a);
    EXPECT_EQ(set.c, k.c);
  }
}

// Draw 0.0 gives 1 and the value just below one gives maxnum, so after the exchange a is maxnum
// and c is 1.
TEST(DecompositionSet, TheDrawReachesBothEnds) {
  for (int maxnum : {9, 99}) {
    ScriptedRandom random({0.0f, kBelowOne});
    DecompositionSet set(maxnum);
    set.NewProblem(random, false);
    EXPECT_EQ(set.a, maxnum);
    EXPECT_EQ(set.c, 1);
  }
}

// Repeating 0.5 makes every redraw equal a, so the loop runs to its limit and sets c to a % maxnum
// + 1.
TEST(DecompositionSet, AStuckSourceStillEndsWithAValidProblem) {
  ScriptedRandom stuck({0.5f});  // the same value for ever
  DecompositionSet set(9);
  set.NewProblem(stuck, false);
  EXPECT_GT(set.a, set.c);
  EXPECT_GE(set.c, 1);
  EXPECT_LE(set.a, 9);
  EXPECT_GT(stuck.drawn, 2u);
}

// The answer is read as a number: "4.0", leading spaces and trailing letters pass, while
// full-width digits, empty text, 4.5 and -4 fail.
TEST(DecompositionSet, JudgesTheMissingPart) {
  const auto seven = Drawn(9, {7, 3});
  for (const char16_t* t : {u"4", u"4.0", u"  4", u"4abc"}) EXPECT_TRUE(Right(seven, t));
  for (const char16_t* t : {u"10", u"7", u"３", u"４", u"", u"4.5", u"-4"}) EXPECT_FALSE(Right(seven, t));
  EXPECT_TRUE(Right(Drawn(99, {99, 98}), u"1"));
  EXPECT_TRUE(Right(Drawn(99, {99, 1}), u"98"));
  EXPECT_FALSE(seven.CheckAnswer({}));
}

// Problems of many freshly seeded draws, by whole and given part.
Tally<std::pair<int, int>> ManyProblems(int maxnum, int problems, float phase) {
  // Bounds are checked on every problem. DecompositionSet ignores the first flag.
  DecompositionSet set(maxnum);
  Tally<std::pair<int, int>> seen;
  DrawMany(set, problems, {.phase = phase}, First::OnlyTheFirstProblem, [&](const DecompositionSet& p) {
    EXPECT_GE(p.c, 1);
    EXPECT_LT(p.c, p.a);
    EXPECT_LE(p.a, maxnum);
    seen.Add({p.a, p.c});
  });
  return seen;
}

// Every whole 2 to maxnum with every given part below it.
std::vector<std::pair<int, int>> Pairs(int maxnum) {
  // Gives maxnum(maxnum−1)/2 pairs, for example 36 for 9 and 4851 for 99.
  std::vector<std::pair<int, int>> pairs;
  for (int a = 2; a <= maxnum; ++a)
    for (int c = 1; c < a; ++c) pairs.emplace_back(a, c);
  return pairs;
}

// This draws 3000 problems per pair, and Kinds also requires all 36 pairs to appear.
TEST(DecompositionSet, EveryOneDigitPairIsEquallyLikely) {
  const auto seen = ManyProblems(9, 36 * 3000, 0.5f);
  ASSERT_EQ(Pairs(9).size(), 36u);
  EXPECT_EQ(seen.Kinds(), 36u);
  EXPECT_LT(seen.ChiSquare(EvenShares(Pairs(9))), 82.65);  // 35 degrees of freedom, p < 1e-5
}

// This draws 100 problems per pair and checks only the chi-square bound.
TEST(DecompositionSet, EveryTwoDigitPairIsEquallyLikely) {
  const auto seen = ManyProblems(99, 4851 * 100, 0.25f);
  ASSERT_EQ(Pairs(99).size(), 4851u);
  EXPECT_LT(seen.ChiSquare(EvenShares(Pairs(99))), 5281.6);  // 4850 degrees of freedom, p < 1e-5
}

}  // namespace
}  // namespace drill
