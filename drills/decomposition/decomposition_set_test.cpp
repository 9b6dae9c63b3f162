#include "decomposition_set.h"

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

DecompositionSet Drawn(int maxnum, std::vector<int> draws) {
  std::vector<float> values;
  for (int v : draws) values.push_back(Whole(v, maxnum));
  ScriptedRandom random(values);
  DecompositionSet set(maxnum);
  set.NewProblem(random, false);
  return set;
}

bool Right(const DecompositionSet& set, std::u16string typed) { return set.CheckAnswer(std::span(&typed, 1)); }

TEST(DecompositionSet, DrawsTheWholeThenTheGivenPartAndShowsThem) {
  ScriptedRandom random({Whole(7, 9), Whole(3, 9)});
  DecompositionSet set(9);
  EXPECT_EQ(set.NewProblem(random, true), (ProblemBoxes{u"7", u"+", u"3"}));
  EXPECT_EQ(random.drawn, 2u);
  EXPECT_EQ(set.ProblemText(), u" 7= 3+□");
  EXPECT_EQ(set.ProblemText().size(), 7u);
  EXPECT_EQ(Drawn(99, {45, 12}).ProblemText(), u" 45= 12+□");
}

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
    for (int v : k.draws) values.push_back(Whole(v, k.maxnum));
    ScriptedRandom random(values);
    DecompositionSet set(k.maxnum);
    set.NewProblem(random, false);
    EXPECT_EQ(random.drawn, k.draws.size());
    EXPECT_EQ(set.a, k.a);
    EXPECT_EQ(set.c, k.c);
  }
}

TEST(DecompositionSet, TheDrawReachesBothEnds) {
  for (int maxnum : {9, 99}) {
    ScriptedRandom random({0.0f, kBelowOne});
    DecompositionSet set(maxnum);
    set.NewProblem(random, false);
    EXPECT_EQ(set.a, maxnum);
    EXPECT_EQ(set.c, 1);
  }
}

TEST(DecompositionSet, AStuckSourceStillEndsWithAValidProblem) {
  ScriptedRandom stuck({0.5f});  // the same value for ever
  DecompositionSet set(9);
  set.NewProblem(stuck, false);
  EXPECT_GT(set.a, set.c);
  EXPECT_GE(set.c, 1);
  EXPECT_LE(set.a, 9);
  EXPECT_GT(stuck.drawn, 2u);
}

TEST(DecompositionSet, JudgesTheMissingPart) {
  const auto seven = Drawn(9, {7, 3});
  for (const char16_t* t : {u"4", u"4.0", u"  4", u"4abc"}) EXPECT_TRUE(Right(seven, t));
  for (const char16_t* t : {u"10", u"7", u"３", u"４", u"", u"4.5", u"-4"}) EXPECT_FALSE(Right(seven, t));
  EXPECT_TRUE(Right(Drawn(99, {99, 98}), u"1"));
  EXPECT_TRUE(Right(Drawn(99, {99, 1}), u"98"));
  EXPECT_FALSE(seven.CheckAnswer({}));
}

template <typename Count>
double ChiSquareUniform(const std::map<std::pair<int, int>, Count>& seen, int pairs, int draws) {
  const double expected = static_cast<double>(draws) / pairs;
  double chi2 = 0;
  for (const auto& [pair, got] : seen) chi2 += (got - expected) * (got - expected) / expected;
  chi2 += (pairs - static_cast<int>(seen.size())) * expected;  // pairs never seen
  return chi2;
}

std::map<std::pair<int, int>, int> Tally(int maxnum, int draws, float phase) {
  SeededRandom random;
  DecompositionSet set(maxnum);
  std::map<std::pair<int, int>, int> seen;
  for (int i = 0; i < draws; ++i) {
    random.Reseed(static_cast<float>(i % 86400) + phase);
    set.NewProblem(random, i == 0);
    EXPECT_GE(set.c, 1);
    EXPECT_LT(set.c, set.a);
    EXPECT_LE(set.a, maxnum);
    ++seen[{set.a, set.c}];
  }
  return seen;
}

TEST(DecompositionSet, EveryOneDigitPairIsEquallyLikely) {
  constexpr int kDraws = 36 * 3000;
  const auto seen = Tally(9, kDraws, 0.5f);
  EXPECT_EQ(seen.size(), 36u);
  EXPECT_LT(ChiSquareUniform(seen, 36, kDraws), 82.65);  // 35 degrees of freedom, p < 1e-5
}

TEST(DecompositionSet, EveryTwoDigitPairIsEquallyLikely) {
  constexpr int kDraws = 4851 * 100;
  const auto seen = Tally(99, kDraws, 0.25f);
  EXPECT_LT(ChiSquareUniform(seen, 4851, kDraws), 5281.6);  // 4850 degrees of freedom, p < 1e-5
}

}  // namespace
}  // namespace drill
