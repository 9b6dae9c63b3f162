/*
 * Tests WholeMultiplicationSet through scripted draws, with Problem running one NewProblem for a
 * chosen first factor up to amax and a second up to 9. The tests check the draw order and the lack
 * of exchange, both ends of each draw, and the judging of typed text. They also check the unpadded
 * box texts and that the factors come evenly over many draws.
 */
#include "whole_multiplication_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "scripted_random.h"
#include "set_test_support.h"

namespace drill {
namespace {

using namespace set_test;

WholeMultiplicationSet Problem(int amax, int a, int c) {
  ScriptedRandom random({WholeDraw(a, amax), WholeDraw(c, 9)});
  WholeMultiplicationSet set(amax);
  set.NewProblem(random, false);
  return set;
}

TEST(WholeMultiplicationSet, DrawsTheFirstFactorThenTheSecond) {
  ScriptedRandom random({WholeDraw(123, 999), WholeDraw(4, 9)});
  WholeMultiplicationSet set(999);
  EXPECT_EQ(set.NewProblem(random, true), (ProblemBoxes{u"123", u"×", u"4"}));
  EXPECT_EQ(random.drawn, 2u);
  EXPECT_EQ(set.ProblemText(), u" 123× 4");
  // No exchange: 3 × 4 and 4 × 3 are two problems.
  EXPECT_EQ(Problem(9, 3, 4).ProblemText(), u" 3× 4");
  EXPECT_EQ(Problem(9, 4, 3).ProblemText(), u" 4× 3");
}

TEST(WholeMultiplicationSet, TheDrawReachesBothEndsAndNoFurther) {
  struct Case { int amax; float draw; int a; int c; };
  // A draw of 0 gives 1 for both factors; kBelowOne gives amax for the first factor and 9 for the
  // second.
  for (const Case& k : std::vector<Case>{{9, 0.0f, 1, 1}, {9, kBelowOne, 9, 9}, {999, 0.0f, 1, 1}, {999, kBelowOne, 999, 9}}) {
    ScriptedRandom random({k.draw, k.draw});
    WholeMultiplicationSet set(k.amax);
    set.NewProblem(random, k.draw == 0.0f);
    EXPECT_EQ(set.a, k.a) << k.amax << " " << k.draw;
    EXPECT_EQ(set.c, k.c) << k.amax << " " << k.draw;
  }
  ScriptedRandom random({0.0f, 0.0f});
  WholeMultiplicationSet set(9);
  EXPECT_EQ(set.NewProblem(random, true), (ProblemBoxes{u"1", u"×", u"1"}));
  EXPECT_EQ(set.ProblemText(), u" 1× 1");
  EXPECT_TRUE(Right(set, u"1"));
}

TEST(WholeMultiplicationSet, JudgesTypedAnswers) {
  struct Case { int amax, a, c; std::vector<const char16_t*> right, wrong; };
  const std::vector<Case> cases = {
      {9, 9, 9, {u"81", u" 81", u"81.0", u"81abc"}, {u"80", u"81.5", u"", u"８１", u"-81"}},
      {999, 999, 9, {u"8991", u"8991.", u"8.991e3"}, {u"8,991", u"8990", u"1e39"}},
      {999, 7, 1, {u"7"}, {u"007.1", u"", u"x"}},
  };
  for (const Case& k : cases) {
    const auto set = Problem(k.amax, k.a, k.c);
    for (const char16_t* t : k.right) EXPECT_TRUE(Right(set, t)) << k.a << "x" << k.c;
    for (const char16_t* t : k.wrong) EXPECT_FALSE(Right(set, t)) << k.a << "x" << k.c;
  }
  EXPECT_FALSE(Problem(9, 1, 1).CheckAnswer({}));
}

TEST(WholeMultiplicationSet, ShowsTheFirstFactorWithoutBlanksOrLeadingZeros) {
  ScriptedRandom random({WholeDraw(7, 999), WholeDraw(8, 9)});
  WholeMultiplicationSet set(999);
  // The box text "7" has no blank or leading zeros; ProblemText adds one blank before each factor.
  EXPECT_EQ(set.NewProblem(random, false), (ProblemBoxes{u"7", u"×", u"8"}));
  EXPECT_EQ(set.ProblemText(), u" 7× 8");
}

TEST(WholeMultiplicationSet, EveryPairOfOneDigitFactorsIsEquallyLikely) {
  WholeMultiplicationSet set(9);
  Tally<std::pair<int, int>> seen;
  // 81 pairs at 1000 draws each.
  DrawMany(set, 81 * 1000, {}, First::OnlyTheFirstProblem, [&](const WholeMultiplicationSet& p) {
    ASSERT_GE(p.a, 1);
    ASSERT_LE(p.a, 9);
    ASSERT_GE(p.c, 1);
    ASSERT_LE(p.c, 9);
    seen.Add({p.a, p.c});
  });
  std::vector<std::pair<int, int>> pairs;
  for (int a = 1; a <= 9; ++a)
    for (int c = 1; c <= 9; ++c) pairs.emplace_back(a, c);
  EXPECT_EQ(seen.Kinds(), 81u);
  EXPECT_LT(seen.ChiSquare(EvenShares(pairs)), 145.8);  // 80 degrees of freedom, p < 1e-5
}

// The first factor up to 999, pooled in 27 bins of 37 values.
TEST(WholeMultiplicationSet, TheThreeDigitFirstFactorIsEquallyLikely) {
  WholeMultiplicationSet set(999);
  Tally<int> pooled;
  int lowest = 999, highest = 1;
  // 27 × 4000 = 108000 draws; the lowest and highest values seen confirm that both 1 and 999
  // occur.
  DrawMany(set, 27 * 4000, {.phase = 0.5f}, First::Never, [&](const WholeMultiplicationSet& p) {
    ASSERT_GE(p.a, 1);
    ASSERT_LE(p.a, 999);
    lowest = std::min<int>(lowest, p.a);
    highest = std::max<int>(highest, p.a);
    // (a - 1) / 37 puts 1..37 in bin 0 and 963..999 in bin 26, since 27 × 37 = 999.
    pooled.Add((p.a - 1) / 37);
  });
  std::vector<int> bins(27);
  for (int bin = 0; bin < 27; ++bin) bins[bin] = bin;
  EXPECT_EQ(lowest, 1);
  EXPECT_EQ(highest, 999);
  EXPECT_LT(pooled.ChiSquare(EvenShares(bins)), 68.8);  // 26 degrees of freedom, p < 1e-5
}

}  // namespace
}  // namespace drill
