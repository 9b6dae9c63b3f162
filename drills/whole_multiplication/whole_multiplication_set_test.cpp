#include "whole_multiplication_set.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "scripted_random.h"
#include "seeded_random.h"

namespace drill {
namespace {

// The draw value that gives the whole number v of the draw 1 to k.
float Whole(int v, int k) { return static_cast<float>((v - 0.5) / k); }

WholeMultiplicationSet Problem(int amax, int a, int c) {
  ScriptedRandom random({Whole(a, amax), Whole(c, 9)});
  WholeMultiplicationSet set(amax);
  set.NewProblem(random, false);
  return set;
}

bool Right(const WholeMultiplicationSet& set, std::u16string typed) { return set.CheckAnswer(std::span(&typed, 1)); }

TEST(WholeMultiplicationSet, DrawsTheFirstFactorThenTheSecond) {
  ScriptedRandom random({Whole(123, 999), Whole(4, 9)});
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
  ScriptedRandom random({Whole(7, 999), Whole(8, 9)});
  WholeMultiplicationSet set(999);
  EXPECT_EQ(set.NewProblem(random, false), (ProblemBoxes{u"7", u"×", u"8"}));
  EXPECT_EQ(set.ProblemText(), u" 7× 8");
}

double ChiSquare(const std::map<int, int>& seen, int bins, int draws) {
  const double expected = static_cast<double>(draws) / bins;
  double chi2 = 0;
  for (int bin = 0; bin < bins; ++bin) {
    const auto it = seen.find(bin);
    const double got = it == seen.end() ? 0 : it->second;
    chi2 += (got - expected) * (got - expected) / expected;
  }
  return chi2;
}

TEST(WholeMultiplicationSet, EveryPairOfOneDigitFactorsIsEquallyLikely) {
  SeededRandom random;
  WholeMultiplicationSet set(9);
  constexpr int kDraws = 81 * 1000;
  std::map<int, int> seen;  // by (a - 1) * 9 + (c - 1)
  for (int i = 0; i < kDraws; ++i) {
    random.Reseed(static_cast<float>(i % 86400));
    set.NewProblem(random, i == 0);
    ASSERT_GE(set.a, 1);
    ASSERT_LE(set.a, 9);
    ASSERT_GE(set.c, 1);
    ASSERT_LE(set.c, 9);
    ++seen[(set.a - 1) * 9 + set.c - 1];
  }
  EXPECT_EQ(seen.size(), 81u);
  EXPECT_LT(ChiSquare(seen, 81, kDraws), 145.8);  // 80 degrees of freedom, p < 1e-5
}

// The first factor up to 999, pooled in 27 bins of 37 values.
TEST(WholeMultiplicationSet, TheThreeDigitFirstFactorIsEquallyLikely) {
  SeededRandom random;
  WholeMultiplicationSet set(999);
  constexpr int kDraws = 27 * 4000;
  std::map<int, int> pooled;
  int lowest = 999, highest = 1;
  for (int i = 0; i < kDraws; ++i) {
    random.Reseed(static_cast<float>(i % 86400) + 0.5f);
    set.NewProblem(random, false);
    ASSERT_GE(set.a, 1);
    ASSERT_LE(set.a, 999);
    lowest = std::min<int>(lowest, set.a);
    highest = std::max<int>(highest, set.a);
    ++pooled[(set.a - 1) / 37];
  }
  EXPECT_EQ(lowest, 1);
  EXPECT_EQ(highest, 999);
  EXPECT_LT(ChiSquare(pooled, 27, kDraws), 68.8);  // 26 degrees of freedom, p < 1e-5
}

}  // namespace
}  // namespace drill
