#include "decimal_add_sub_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "half_up.h"
#include "scripted_random.h"
#include "set_test_support.h"

namespace drill {
namespace {

using namespace set_test;

// A draw value whose product with 10000 lies well inside the tenth `tenths`.
float Operand(int tenths) { return tenths >= 10000 ? kBelowOne : static_cast<float>(tenths / 10000.0); }
constexpr float kPlus = 0.25f;
constexpr float kMinus = 0.5f;  // exactly one half gives "-"

DecimalAddSubSet Drawn(float first, float op, float second) {
  ScriptedRandom random({first, op, second});
  DecimalAddSubSet set;
  set.NewProblem(random, false);
  return set;
}
DecimalAddSubSet Problem(int aTenths, float op, int cTenths) { return Drawn(Operand(aTenths), op, Operand(cTenths)); }

std::string TenthsText(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }
// The float nearest to a decimal, by the C library's correctly rounded reading.
float NearestToDecimal(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

TEST(HalfUp, MakesWholeWithHalvesGoingUp) {
  struct Case { float v; float whole; };
  for (const Case& k : std::vector<Case>{{0.0f, 0.0f}, {2.4999f, 2.0f}, {2.5f, 3.0f}, {2.9999998f, 3.0f},
                                         {0.4999999f, 0.0f}, {9999.5f, 10000.0f}, {7.0f, 7.0f}})
    EXPECT_EQ(HalfUp(k.v), k.whole) << k.v;
}

TEST(DecimalAddSubSet, DrawsFirstOperatorSecondAndShowsTheTenths) {
  ScriptedRandom random({Operand(1234), kPlus, Operand(567)});
  DecimalAddSubSet set;
  EXPECT_EQ(set.NewProblem(random, true), (ProblemBoxes{u"123.4", u"+", u"56.7"}));
  EXPECT_EQ(random.drawn, 3u);
  EXPECT_EQ(set.a, 1234);
  EXPECT_EQ(set.c, 567);
  EXPECT_EQ(set.ProblemText(), u" 123.4+ 56.7");
  EXPECT_EQ(set.waa, 1801.0f);
  EXPECT_EQ(set.wa, 180.1f);
}

TEST(DecimalAddSubSet, OperandEndsOfTheDrawRange) {
  struct Case { float draw; int tenths; const char16_t* box; };
  const std::vector<Case> cases = {
      {0.0f, 0, u"0"},
      {0.4999f / 10000, 0, u"0"},
      {0.5001f / 10000, 1, u"0.1"},
      {0.9999400f, 9999, u"999.9"},
      {0.9999600f, 10000, u"1000"},
      {kBelowOne, 10000, u"1000"},
      // The double product lies just below 9999.5, but r holds it as the float 9999.5.
      {0x1.fff972p-1f, 10000, u"1000"},  // 0.99994999170...
  };
  for (const Case& k : cases) {
    ScriptedRandom random({k.draw, kPlus, k.draw});
    DecimalAddSubSet set;
    const ProblemBoxes boxes = set.NewProblem(random, false);
    EXPECT_EQ(set.a, k.tenths) << k.draw;
    EXPECT_EQ(set.c, k.tenths) << k.draw;
    EXPECT_EQ(boxes.first, k.box) << k.draw;
    EXPECT_EQ(boxes.second, k.box) << k.draw;
  }
}

TEST(DecimalAddSubSet, OnlyASubtractionWithTheLargerSecondIsExchanged) {
  const auto minus = Problem(567, kMinus, 1234);
  EXPECT_EQ(minus.ProblemText(), u" 123.4- 56.7");
  EXPECT_EQ(minus.a, 567);  // the drawn tenths stay as drawn
  EXPECT_EQ(minus.saa, 667);
  EXPECT_TRUE(Right(minus, u"66.7"));
  const auto plus = Problem(567, kPlus, 1234);
  EXPECT_EQ(plus.ProblemText(), u" 56.7+ 123.4");
  const auto equal = Problem(1234, kMinus, 1234);
  EXPECT_EQ(equal.ProblemText(), u" 123.4- 123.4");
  EXPECT_EQ(Problem(10, std::nextafter(0.5f, 0.0f), 20).b, u"+");
}

TEST(DecimalAddSubSet, ProblemTextsAndBoxes) {
  struct Case { int a; float op; int c; ProblemBoxes boxes; const char16_t* text; };
  const std::vector<Case> cases = {
      {1801, kMinus, 5, {u"180.1", u"-", u"0.5"}, u" 180.1- .5"},
      {10000, kMinus, 0, {u"1000", u"-", u"0"}, u" 1000- 0"},
      {5, kPlus, 5, {u"0.5", u"+", u"0.5"}, u" .5+ .5"},
      {1234, kMinus, 234, {u"123.4", u"-", u"23.4"}, u" 123.4- 23.4"},
  };
  for (const Case& k : cases) {
    ScriptedRandom random({Operand(k.a), k.op, Operand(k.c)});
    DecimalAddSubSet set;
    EXPECT_EQ(set.NewProblem(random, false), k.boxes);
    EXPECT_EQ(set.ProblemText(), k.text);
  }
}

TEST(DecimalAddSubSet, JudgesTypedAnswersAtFloatPrecision) {
  struct Case { int a; float op; int c; std::vector<const char16_t*> right, wrong; };
  const std::vector<Case> cases = {
      {0, kPlus, 0, {u"0", u"0.0", u""}, {u"0.1"}},
      {10000, kPlus, 10000, {u"2000", u"2000.0"}, {u"1999.9", u"2000.1"}},
      {1234, kMinus, 1234, {u"0", u"0.0", u""}, {u"0.1"}},
      {1234, kMinus, 234, {u"100", u"100.0", u"100."}, {u"99.9", u"100.1"}},
      {5, kPlus, 5, {u"1", u"1.0"}, {u"0.5", u"10"}},
      {1, kPlus, 2, {u"0.3", u".3"}, {u"0.30001", u"3"}},
      {1234, kPlus, 567, {u"180.1", u"180.10", u"180.100", u"180.100001", u"180.100007", u" 180.1", u"180.1abc"},
       {u"180.1001", u"180.09999", u"180.15", u"180", u"180,1", u"１８０.1", u"-180.1"}},
      // Beyond the float range: never right, and never a conversion the language leaves undefined.
      {1234, kPlus, 567, {}, {u"1e39", u"-1e39", u"1e400", u"3.5E38", u"&HFFFF"}},
  };
  for (const Case& k : cases) {
    const auto set = Problem(k.a, k.op, k.c);
    SCOPED_TRACE(Narrow(set.ProblemText()));
    for (const char16_t* t : k.right) EXPECT_TRUE(Right(set, t)) << Narrow(t);
    for (const char16_t* t : k.wrong) EXPECT_FALSE(Right(set, t)) << Narrow(t);
  }
  EXPECT_FALSE(Problem(0, kPlus, 0).CheckAnswer({}));
}

// Every sum 0.0 to 2000.0 and every difference 0.0 to 1000.0: the expected answer is the float
// nearest the exact decimal, its decimal text is right and a tenth beside it is wrong.
TEST(DecimalAddSubSet, EveryResultIsTheFloatNearestTheExactDecimal) {
  struct Row { int a; float op; int c; int result; };
  std::vector<Row> rows;
  for (int k = 0; k <= 10000; ++k) {
    rows.push_back({k, kPlus, 0, k});
    rows.push_back({10000, kPlus, k, 10000 + k});
    rows.push_back({10000, kMinus, k, 10000 - k});
    rows.push_back({k, kMinus, 10000, 10000 - k});  // exchanged
  }
  for (const Row& row : rows) {
    const auto set = Problem(row.a, row.op, row.c);
    const std::string text = TenthsText(row.result);
    const float expected = NearestToDecimal(text);
    ASSERT_EQ(row.op == kPlus ? set.wa : set.sa, expected) << text;
    ASSERT_TRUE(Right(set, Widen(text))) << text;
    ASSERT_FALSE(Right(set, Widen(TenthsText(row.result + 1)))) << text;
    if (row.result > 0) {
      ASSERT_FALSE(Right(set, Widen(TenthsText(row.result - 1)))) << text;
    }
  }
}

// Operands over many freshly seeded problems: each tenth 0.1 to 999.9 with 1/10000, the two
// ends with half that, and the operators even. Tenths 1..9999 are pooled in 99 bins of 101.
TEST(DecimalAddSubSet, OperandsAndOperatorsComeAtTheirFrequencies) {
  DecimalAddSubSet set;
  constexpr int kProblems = 1'000'000;
  Tally<int> bins;  // 0: the tenth 0; 1..99: pooled; 100: the tenth 10000
  int plus = 0;
  auto count = [&](int tenths) { bins.Add(tenths == 0 ? 0 : tenths == 10000 ? 100 : 1 + (tenths - 1) / 101); };
  DrawMany(set, kProblems, {.dayStep = 0.25f}, First::OnlyTheFirstProblem, [&](const DecimalAddSubSet& p) {
    ASSERT_GE(p.a, 0);
    ASSERT_LE(p.a, 10000);
    ASSERT_GE(p.c, 0);
    ASSERT_LE(p.c, 10000);
    count(p.a);
    count(p.c);
    plus += p.b == u"+";
    if (p.b == u"-") {
      ASSERT_GE(p.aa, p.cc);
    }
  });
  std::map<int, double> shares;
  for (int bin = 0; bin <= 100; ++bin) shares[bin] = (bin == 0 || bin == 100) ? 0.5 / 10000 : 101.0 / 10000;
  ASSERT_EQ(bins.Total(), 2 * kProblems);
  EXPECT_LT(bins.ChiSquare(shares), 172.1);  // 100 degrees of freedom: a fair draw exceeds 172.1 with p < 1e-5
  const double z = (plus - kProblems / 2.0) / std::sqrt(kProblems / 4.0);
  EXPECT_LT(std::fabs(z), 4.42);  // two-sided p < 1e-5
}

}  // namespace
}  // namespace drill
