/*
 * Tests OneDigitAddSubSet by scripting its three draws. The tests check the draw order and that
 * only a subtraction with a larger second number is exchanged. They also check the judging of
 * typed text, and over 162000 draws that every allowed problem comes at its own frequency.
 */
#include "one_digit_add_sub_set.h"

#include <gtest/gtest.h>

#include <map>

#include "scripted_random.h"
#include "set_test_support.h"

namespace drill {
namespace {

using namespace set_test;

// Draw values that give the whole numbers 1..9 and the operators.
float Digit(int d) { return WholeDraw(d, 9); }
// Any draw below one half gives "+"; 0.25 is one such value.
constexpr float kPlus = 0.25f;
constexpr float kMinus = 0.5f;  // exactly one half gives "-"

OneDigitAddSubSet Drawn(int a, float op, int c) {
  ScriptedRandom r({Digit(a), op, Digit(c)});
  OneDigitAddSubSet set;
  set.NewProblem(r, false);
  return set;
}

TEST(OneDigitAddSubSet, DrawsInTheOrderFirstOperatorSecond) {
  ScriptedRandom r({Digit(7), kMinus, Digit(2)});
  OneDigitAddSubSet set;
  EXPECT_EQ(set.NewProblem(r, true), (ProblemBoxes{u"7", u"-", u"2"}));
  EXPECT_EQ(r.drawn, 3u);
  EXPECT_EQ(set.ProblemText(), u" 7- 2");
}

TEST(OneDigitAddSubSet, ExchangesOnlyASubtractionWithTheLargerSecond) {
  auto minus = Drawn(2, kMinus, 7);
  EXPECT_EQ(minus.a, 7);
  EXPECT_EQ(minus.c, 2);
  auto plus = Drawn(2, kPlus, 7);
  EXPECT_EQ(plus.ProblemText(), u" 2+ 7");
  EXPECT_NE(plus.ProblemText(), Drawn(7, kPlus, 2).ProblemText());
  EXPECT_EQ(Drawn(5, kMinus, 5).ProblemText(), u" 5- 5");
  EXPECT_EQ(Drawn(5, 0x1.fffffep-2f, 5).b, u"+");  // the float just below one half
}

TEST(OneDigitAddSubSet, JudgesTypedAnswers) {
  const auto sum = Drawn(3, kPlus, 4);
  for (const char16_t* right : {u"7", u"   7", u"7.0", u"7abc"}) EXPECT_TRUE(Right(sum, right));
  for (const char16_t* wrong : {u"7.5", u"７", u"8", u""}) EXPECT_FALSE(Right(sum, wrong));
  const auto zero = Drawn(5, kMinus, 5);
  // 5 - 5 is 0: an empty box, "０" and "-0" all count, while "７" above does not count as 7.
  for (const char16_t* right : {u"", u"0", u"０", u"-0"}) EXPECT_TRUE(Right(zero, right));
  EXPECT_FALSE(Right(zero, u"1"));
  EXPECT_FALSE(zero.CheckAnswer({}));
}

TEST(OneDigitAddSubSet, OnlyTheSetsProblemsComeAtTheirOwnFrequencies) {
  OneDigitAddSubSet set;
  Tally<std::u16string> seen;
  // 162 = 81 × 2 equally likely draws of first number, operator and second number.
  DrawMany(set, 162 * 1000, {}, First::OnlyTheFirstProblem, [&](const OneDigitAddSubSet& p) {
    ASSERT_GE(p.a, 1);
    ASSERT_LE(p.a, 9);
    ASSERT_GE(p.c, 1);
    ASSERT_LE(p.c, 9);
    if (p.b == u"-") {
      ASSERT_LE(p.c, p.a);
    }
    seen.Add(p.ProblemText());
  });
  ASSERT_EQ(seen.Kinds(), 126u);  // 81 additions and 45 subtractions, every one of them
  std::map<std::u16string, double> shares;
  for (int a = 1; a <= 9; ++a)
    for (int c = 1; c <= 9; ++c) {
      OneDigitAddSubSet p;
      p.a = static_cast<std::int16_t>(a);
      p.c = static_cast<std::int16_t>(c);
      for (const char16_t* op : {u"+", u"-"}) {
        p.b = op;
        if (p.b == u"-" && c > a) continue;
        // A subtraction with a ≠ c comes from its own draw and its exchanged one, so 2/162 = 1/81;
        // additions and a - a come from one draw, 1/162.
        shares[p.ProblemText()] = (p.b == u"+" || a == c) ? 1.0 / 162 : 1.0 / 81;
      }
    }
  EXPECT_LT(seen.ChiSquare(shares), 200.0);  // 125 degrees of freedom: a fair draw exceeds 200 with p < 1e-5
}

}  // namespace
}  // namespace drill
