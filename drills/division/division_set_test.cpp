/*
 * Tests DivisionSet with scripted draws. Drawn runs one NewProblem from a chosen dividend and
 * divisor. The tests check the draw order, the exchange of a larger divisor, both ends of the
 * draw, judging on both boxes, and pair frequencies over many draws against chi-square and z
 * bounds.
 */
#include "division_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "scripted_random.h"
#include "set_test_support.h"

namespace drill {
namespace {

using namespace set_test;

// The two profiles' limits: kovraine's 99 and 9, lunmesko's 999 and 99.
struct Limits { int dividend, divisor; };
constexpr Limits kTwoDigits{99, 9};
constexpr Limits kThreeDigits{999, 99};

// `first` and `second` are the dividend and divisor as drawn, before any exchange.
DivisionSet Drawn(Limits limits, int first, int second) {
  ScriptedRandom random({WholeDraw(first, limits.dividend), WholeDraw(second, limits.divisor)});
  DivisionSet set(limits.dividend, limits.divisor);
  set.NewProblem(random, false);
  return set;
}

TEST(DivisionSet, DrawsDividendThenDivisorAndShowsThem) {
  ScriptedRandom random({WholeDraw(57, 99), WholeDraw(3, 9)});
  DivisionSet set(99, 9);
  EXPECT_EQ(set.NewProblem(random, true), (ProblemBoxes{u"57", u"÷", u"3"}));
  EXPECT_EQ(random.drawn, 2u);
  // ProblemText puts a blank before each number, unlike the bare box texts.
  EXPECT_EQ(set.ProblemText(), u" 57÷ 3");
}

TEST(DivisionSet, ExchangesOnlyADivisorAboveTheDividend) {
  struct Case { Limits limits; int first, second; int a, c; const char16_t* text; };
  const std::vector<Case> cases = {
      {kThreeDigits, 5, 50, 50, 5, u" 50÷ 5"},
      {kTwoDigits, 3, 8, 8, 3, u" 8÷ 3"},
      {kTwoDigits, 7, 7, 7, 7, u" 7÷ 7"},
      {kTwoDigits, 8, 3, 8, 3, u" 8÷ 3"},
  };
  for (const Case& k : cases) {
    const auto set = Drawn(k.limits, k.first, k.second);
    EXPECT_EQ(set.a, k.a) << k.first << " " << k.second;
    EXPECT_EQ(set.c, k.c) << k.first << " " << k.second;
    EXPECT_EQ(set.ProblemText(), k.text);
  }
}

// A draw of 0 gives 1, and kBelowOne gives the limit, for dividend and divisor alike.
TEST(DivisionSet, TheDrawReachesBothEndsAndNoFurther) {
  struct Case { Limits limits; float draw; int a, c; const char16_t* text; };
  const std::vector<Case> cases = {
      {kTwoDigits, 0.0f, 1, 1, u" 1÷ 1"},
      {kTwoDigits, kBelowOne, 99, 9, u" 99÷ 9"},
      {kThreeDigits, 0.0f, 1, 1, u" 1÷ 1"},
      {kThreeDigits, kBelowOne, 999, 99, u" 999÷ 99"},
  };
  for (const Case& k : cases) {
    ScriptedRandom random({k.draw, k.draw});
    DivisionSet set(k.limits.dividend, k.limits.divisor);
    set.NewProblem(random, false);
    EXPECT_EQ(set.a, k.a);
    EXPECT_EQ(set.c, k.c);
    EXPECT_EQ(set.ProblemText(), k.text);
  }
  // The largest problem: 999 ÷ 1.
  const auto largest = Drawn(kThreeDigits, 999, 1);
  EXPECT_EQ(largest.ProblemText(), u" 999÷ 1");
  // 999 ÷ 1 leaves remainder 0, so an empty remainder box is judged right.
  EXPECT_TRUE(Right(largest, u"999", u""));
}

TEST(DivisionSet, BothBoxesMustBeRight) {
  struct Case { int first, second; std::vector<std::pair<const char16_t*, const char16_t*>> right, wrong; };
  // For 58 ÷ 3 the remainder is 1, so an empty remainder, which counts as 0, is wrong; full-width
  // "１９" and "19.5" never count as 19.
  const std::vector<Case> cases = {
      {7, 7, {{u"1", u""}, {u"1", u"0"}}, {{u"", u""}, {u"", u"1"}, {u"7", u"0"}}},
      {57, 3, {{u"19", u""}, {u"19", u"0"}, {u"19.0", u"0.0"}, {u" 19", u""}, {u"19x", u"0"}},
       {{u"１９", u""}, {u"19.5", u""}, {u"", u"0"}, {u"18", u"3"}}},
      {58, 3, {{u"19", u"1"}}, {{u"19", u""}, {u"1", u"19"}, {u"19", u"2"}, {u"20", u"1"}, {u"", u"1"}}},
      {8, 3, {{u"2", u"2"}}, {{u"2", u""}, {u"3", u"2"}}},
  };
  for (const Case& k : cases) {
    const auto set = Drawn(kTwoDigits, k.first, k.second);
    for (auto [q, r] : k.right) EXPECT_TRUE(Right(set, q, r)) << k.first << "/" << k.second;
    for (auto [q, r] : k.wrong) EXPECT_FALSE(Right(set, q, r)) << k.first << "/" << k.second;
  }
  // One text only, or none: a wrong answer, never a read past the end.
  const auto set = Drawn(kTwoDigits, 57, 3);
  const std::u16string quotientOnly = u"19";
  EXPECT_FALSE(set.CheckAnswer(std::span(&quotientOnly, 1)));
  EXPECT_FALSE(set.CheckAnswer({}));
  EXPECT_FALSE(DivisionSet(99, 9).CheckAnswer(std::array<std::u16string, 2>{u"", u""}));  // nothing drawn yet
}

// 855 problems; a pair whose dividend is above its divisor but within the divisor limit comes
// from two draws (one exchanged) and so twice as often as any other.
TEST(DivisionSet, TwoDigitPairsComeAtTheirFrequencies) {
  DivisionSet set(99, 9);
  Tally<std::pair<int, int>> seen;
  // 891 = 99 × 9 equally likely draw pairs; each exchanged pair lands on its mirror, leaving 855
  // kinds (45 with a ≤ 9, plus 90 × 9).
  DrawMany(set, 891 * 300, {.phase = 0.75f}, First::OnlyTheFirstProblem, [&](const DivisionSet& p) {
    ASSERT_GE(p.c, 1);
    ASSERT_LE(p.c, 9);
    ASSERT_LE(p.c, p.a);
    ASSERT_LE(p.a, 99);
    seen.Add({p.a, p.c});
  });
  EXPECT_EQ(seen.Kinds(), 855u);
  std::map<std::pair<int, int>, double> shares;
  for (int a = 1; a <= 99; ++a)
    for (int c = 1; c <= std::min(a, 9); ++c) shares[{a, c}] = ((c < a && a <= 9) ? 2.0 : 1.0) / 891;
  EXPECT_LT(seen.ChiSquare(shares), 1041.8);  // 854 degrees of freedom, p < 1e-5
}

TEST(DivisionSet, ThreeDigitDoubledPairsComeAtTheirShare) {
  DivisionSet set(999, 99);
  constexpr int kDraws = 200'000;
  int doubled = 0;
  DrawMany(set, kDraws, {.phase = 0.0625f}, First::Never, [&](const DivisionSet& p) {
    ASSERT_GE(p.c, 1);
    ASSERT_LE(p.c, 99);
    ASSERT_LE(p.c, p.a);
    ASSERT_LE(p.a, 999);
    doubled += p.c < p.a && p.a <= 99;
  });
  // Doubled pairs have c < a ≤ 99: 99 · 98 / 2 = 4851 of them, each at 2/(999 · 99), about 9.8% of
  // all draws.
  const double share = 2.0 * (99 * 98 / 2) / (999 * 99);
  // The count of doubled pairs is binomial, so z is its distance from the mean in standard
  // deviations.
  const double z = (doubled - kDraws * share) / std::sqrt(kDraws * share * (1 - share));
  EXPECT_LT(std::fabs(z), 4.42);  // two-sided p < 1e-5
}

}  // namespace
}  // namespace drill
