/*
 * Builds exercise fields by hand and checks which result cells FillResultsCells fills, and with
 * what text. The time alone decides whether time and count show, and the expected strings pin the
 * window's time format.
 */
#include "results_cells.h"

#include <gtest/gtest.h>

namespace drill {
namespace {

// Six problems with times 1.25k and counts k % 2, then problem 7 with two wrong tries but zero
// time.
ExerciseFields SixAnsweredThenTwoWrong() {
  ExerciseFields f;
  f.n = 7;
  f.myid = u" 12 ";
  f.mydate = u"8/1";
  for (int k = 1; k <= 6; ++k) {
    f.mym.at(k) = u" " + std::u16string(1, static_cast<char16_t>(u'0' + k)) + u"+ 1";
    f.mytt.at(k) = 1.25f * static_cast<float>(k);
    f.mygotou.at(k) = static_cast<std::int16_t>(k % 2);
  }
  f.mygotou.at(7) = 2;  // never answered right
  return f;
}

TEST(ResultsCells, EarlyEndFillsOnlyTheAnsweredRows) {
  const ResultsCells c = FillResultsCells(SixAnsweredThenTwoWrong());
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(c.m.at(k), SixAnsweredThenTwoWrong().mym.at(k)) << k;
    EXPECT_FALSE(c.tt.at(k).empty()) << k;
  }
  // The window rounds to one decimal and drops a trailing .0, each after a blank: 1.25 shows as
  // 1.3 and 5.0 as 5.
  EXPECT_EQ(c.tt.at(1), u" 1.3");
  EXPECT_EQ(c.tt.at(2), u" 2.5");
  EXPECT_EQ(c.tt.at(4), u" 5");
  EXPECT_EQ(c.gotou.at(1), u" 1");
  EXPECT_EQ(c.gotou.at(2), u" 0");
  // Problem 7 had two wrong tries but no right answer: the time decides, nothing shows.
  for (int k = 7; k <= 20; ++k) {
    EXPECT_EQ(c.m.at(k), u"") << k;
    EXPECT_EQ(c.tt.at(k), u"") << k;
    EXPECT_EQ(c.gotou.at(k), u"") << k;
  }
  EXPECT_EQ(c.labid, u" 12 ");
  EXPECT_EQ(c.labdate, u"8/1");
}

TEST(ResultsCells, AnsweredInNoMeasurableTimeShowsTheTextOnly) {
  ExerciseFields f;
  f.mym.at(3) = u" 3+ 4";
  f.mygotou.at(3) = 1;
  f.mytt.at(5) = -0.0f;  // compares equal to 0
  f.mygotou.at(5) = 4;
  const ResultsCells c = FillResultsCells(f);
  EXPECT_EQ(c.m.at(3), u" 3+ 4");
  EXPECT_EQ(c.tt.at(3), u"");
  EXPECT_EQ(c.gotou.at(3), u"");
  EXPECT_EQ(c.tt.at(5), u"");
  EXPECT_EQ(c.gotou.at(5), u"");
}

TEST(ResultsCells, TinyAndNegativeTimesStillShowWithTheirCount) {
  ExerciseFields f;
  f.mytt.at(1) = 0.04f;  // not 0, so shown, as " 0"
  f.mygotou.at(1) = 0;
  f.mytt.at(20) = -86390.25f;
  f.mygotou.at(20) = 3;
  const ResultsCells c = FillResultsCells(f);
  EXPECT_EQ(c.tt.at(1), u" 0");
  EXPECT_EQ(c.gotou.at(1), u" 0");
  // A negative time takes the minus sign where a positive one has its blank.
  EXPECT_EQ(c.tt.at(20), u"-86390.3");
  EXPECT_EQ(c.gotou.at(20), u" 3");
}

TEST(ResultsCells, TheSameTimeLooksDifferentInFileAndWindow) {
  ExerciseFields f;
  f.mytt.at(1) = 12.0f;
  f.mytt.at(2) = 0.34f;
  const ResultsCells c = FillResultsCells(f);
  EXPECT_EQ(c.tt.at(1), u" 12");
  // A time below one shows without its leading zero, while 0.04 in the test above rounds to 0.
  EXPECT_EQ(c.tt.at(2), u" .3");
  EXPECT_EQ(c.labid, u"");
}

}  // namespace
}  // namespace drill
