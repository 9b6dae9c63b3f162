#include "decimal_factor_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "scripted_random.h"
#include "set_test_support.h"

namespace drill {
namespace {

using namespace set_test;

constexpr float kBy108 = 0.25f;
constexpr float kBy11 = 0.5f;  // exactly one half gives 1.1

// The draw value that gives the whole number a: 0 to bound - 1 on a first problem, 1 to bound - 1 later.
float WholeDraw(int a, int bound, bool first) {
  return first ? static_cast<float>((a + 0.5) / bound) : static_cast<float>((a - 0.5) / (bound - 1));
}

DecimalFactorSet Problem(int bound, int a, float factor, bool first = false) {
  ScriptedRandom random({WholeDraw(a, bound, first), factor});
  DecimalFactorSet set(bound);
  set.NewProblem(random, first);
  return set;
}

std::string HundredthsText(int h) { return std::to_string(h / 100) + "." + (h % 100 < 10 ? "0" : "") + std::to_string(h % 100); }

TEST(DecimalFactorSet, DrawsTheWholeNumberThenTheFactor) {
  ScriptedRandom random({WholeDraw(25, 100, false), kBy108});
  DecimalFactorSet set(100);
  EXPECT_EQ(set.NewProblem(random, false), (ProblemBoxes{u"25", u"×", u"1.08"}));
  EXPECT_EQ(random.drawn, 2u);
  EXPECT_EQ(set.ProblemText(), u" 25× 1.08");
  EXPECT_EQ(set.c, 1.08f);
  const auto by11 = Problem(100, 7, kBy11);
  EXPECT_EQ(by11.c, 1.1f);
  EXPECT_EQ(by11.ProblemText(), u" 7× 1.1");
  EXPECT_EQ(Problem(100, 7, std::nextafter(0.5f, 0.0f)).c, 1.08f);
}

TEST(DecimalFactorSet, OnlyTheFirstProblemCanHaveZero) {
  struct Case { int bound; bool first; float draw; int a; };
  const std::vector<Case> cases = {
      {100, true, 0.0f, 0},   {100, true, kBelowOne, 99},   {100, false, 0.0f, 1},   {100, false, kBelowOne, 99},
      {1000, true, 0.0f, 0},  {1000, true, kBelowOne, 999}, {1000, false, 0.0f, 1},  {1000, false, kBelowOne, 999},
  };
  for (const Case& k : cases) {
    ScriptedRandom random({k.draw, kBy108});
    DecimalFactorSet set(k.bound);
    set.NewProblem(random, k.first);
    EXPECT_EQ(set.a, k.a) << k.bound << (k.first ? " first " : " later ") << k.draw;
  }
  ScriptedRandom random({0.0f, kBy11});
  DecimalFactorSet zero(1000);
  EXPECT_EQ(zero.NewProblem(random, true), (ProblemBoxes{u"0", u"×", u"1.1"}));
  EXPECT_EQ(zero.ProblemText(), u" 0× 1.1");
  EXPECT_EQ(zero.seki, 0.0f);
}

TEST(DecimalFactorSet, JudgesTypedAnswers) {
  struct Case { int bound, a; float factor; bool first; std::vector<const char16_t*> right, wrong; };
  const std::vector<Case> cases = {
      {100, 25, kBy11, false, {u"27.5", u"27.50", u"27.500", u"027.5", u" 27.5", u"27.5abc"}, {u"27.49", u"27.504", u"27", u"28"}},
      {100, 25, kBy108, false, {u"27", u"27.0", u"27.00", u"27.0000001"}, {u"27.000001", u"27.5", u""}},
      {100, 99, kBy108, false, {u"106.92"}, {u"106.9", u"106.93"}},
      {100, 99, kBy11, false, {u"108.9"}, {u"108.8", u"109"}},
      {1000, 999, kBy108, false, {u"1078.92", u"1078.9201"}, {u"1,078.92", u"1078.93"}},
      {1000, 999, kBy11, false, {u"1098.9"}, {u"1,098.9", u"1098.8"}},
      {1000, 0, kBy108, true, {u"", u"0", u"0.0", u"-0", u"x"}, {u"1.08", u"0.01"}},
      // Beyond the float range: never right, and never a conversion the language leaves undefined.
      {100, 25, kBy108, false, {}, {u"1e39", u"-1e39", u"1e400", u"-1e400"}},
  };
  for (const Case& k : cases) {
    const auto set = Problem(k.bound, k.a, k.factor, k.first);
    for (const char16_t* t : k.right) EXPECT_TRUE(Right(set, t)) << k.a << " x " << set.c;
    for (const char16_t* t : k.wrong) EXPECT_FALSE(Right(set, t)) << k.a << " x " << set.c;
  }
  EXPECT_FALSE(Problem(100, 25, kBy108).CheckAnswer({}));
}

// For every whole number 0 to 999 and both factors the expected product is the float nearest
// the exact decimal product; that decimal typed is right, one hundredth beside it is wrong.
TEST(DecimalFactorSet, EveryProductIsTheFloatNearestTheExactDecimal) {
  for (int a = 0; a <= 999; ++a)
    for (const auto& [factor, hundredthsPerUnit] : {std::pair{kBy108, 108}, std::pair{kBy11, 110}}) {
      const auto set = Problem(1000, a, factor, true);
      ASSERT_EQ(set.a, a);
      const std::string exact = HundredthsText(a * hundredthsPerUnit);
      ASSERT_EQ(set.seki, std::strtof(exact.c_str(), nullptr)) << a << " x " << set.c;
      ASSERT_TRUE(Right(set, Widen(exact))) << exact;
      ASSERT_FALSE(Right(set, Widen(HundredthsText(a * hundredthsPerUnit + 1)))) << exact;
    }
}

// Later problems are uniform over the 99 whole numbers and two factors; first problems over
// the 100 whole numbers 0 to 99.
TEST(DecimalFactorSet, DrawsAreUniformOverTheirRanges) {
  DecimalFactorSet set(100);
  Tally<std::pair<int, bool>> pairs;  // the whole number, and whether the factor is 1.1
  DrawMany(set, 198 * 1000, {.phase = 0.125f}, First::Never, [&](const DecimalFactorSet& p) {
    ASSERT_GE(p.a, 1);
    ASSERT_LE(p.a, 99);
    pairs.Add({p.a, p.c == 1.1f});
  });
  std::vector<std::pair<int, bool>> later;
  for (int a = 1; a <= 99; ++a)
    for (bool by11 : {false, true}) later.emplace_back(a, by11);
  EXPECT_LT(pairs.ChiSquare(EvenShares(later)), 293.4);  // 197 degrees of freedom, p < 1e-5

  Tally<int> wholes;
  DrawMany(set, 100 * 1000, {.phase = 0.375f}, First::Always, [&](const DecimalFactorSet& p) {
    ASSERT_GE(p.a, 0);
    ASSERT_LE(p.a, 99);
    wholes.Add(p.a);
  });
  std::vector<int> first;
  for (int a = 0; a <= 99; ++a) first.push_back(a);
  EXPECT_LT(wholes.ChiSquare(EvenShares(first)), 170.8);  // 99 degrees of freedom, p < 1e-5
}

}  // namespace
}  // namespace drill
