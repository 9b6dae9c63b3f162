#include "time_picture.h"

#include <gtest/gtest.h>

#include <limits>

namespace drill {
namespace {

struct TimeCase {
  float seconds;
  std::u16string history;  // between the row's double quotes
  std::u16string cell;     // the results window's time cell
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.seconds; }

class TimePictureTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimePictureTest, WritesBothForms) {
  const TimeCase& c = GetParam();
  EXPECT_EQ(HistoryTimeText(c.seconds), c.history) << c.seconds;
  EXPECT_EQ(ResultsTimeText(c.seconds), c.cell) << c.seconds;
}

INSTANTIATE_TEST_SUITE_P(
    Times, TimePictureTest,
    ::testing::Values(
        TimeCase{12.0f, u"12.", u" 12"}, TimeCase{0.34f, u".3", u" .3"}, TimeCase{0.0f, u".", u" 0"},
        TimeCase{2.45f, u"2.5", u" 2.5"}, TimeCase{9.96f, u"10.", u" 10"}, TimeCase{2.0f, u"2.", u" 2"},
        TimeCase{0.4f, u".4", u" .4"}, TimeCase{12.3f, u"12.3", u" 12.3"}, TimeCase{0.04f, u".", u" 0"},
        // Held a hair below the half, shown as the half: rounds up.
        TimeCase{0.35f, u".4", u" .4"}, TimeCase{1.05f, u"1.1", u" 1.1"}, TimeCase{60.15f, u"60.2", u" 60.2"},
        // Exact halves go away from zero; just below a half goes down.
        TimeCase{0.25f, u".3", u" .3"}, TimeCase{100.25f, u"100.3", u" 100.3"}, TimeCase{0.05f, u".1", u" .1"},
        TimeCase{4.449999f, u"4.4", u" 4.4"}, TimeCase{99.95f, u"100.", u" 100"},
        TimeCase{0.95f, u"1.", u" 1"}, TimeCase{1234.56f, u"1234.6", u" 1234.6"},
        // Across midnight the time is negative and keeps its minus.
        TimeCase{-12.34f, u"-12.3", u"-12.3"}, TimeCase{-0.25f, u"-.3", u"-.3"},
        TimeCase{-86390.25f, u"-86390.3", u"-86390.3"}, TimeCase{-9.96f, u"-10.", u"-10"},
        // A negative time that rounds to nothing has nothing to sign.
        TimeCase{-0.04f, u".", u" 0"}, TimeCase{-0.0f, u".", u" 0"},
        // Large readings of the clock are multiples of 1/128 second.
        TimeCase{86399.9921875f, u"86400.", u" 86400"}, TimeCase{65536.0546875f, u"65536.1", u" 65536.1"}));

TEST(TimePictureEdges, HugeAndNonFiniteTimesGiveATextWithoutFailing) {
  EXPECT_EQ(HistoryTimeText(1e30f), u"1000000000000000000000000000000.");
  EXPECT_EQ(ResultsTimeText(1e30f), u" 1000000000000000000000000000000");
  EXPECT_EQ(HistoryTimeText(std::numeric_limits<float>::quiet_NaN()), u"nan");
  EXPECT_EQ(HistoryTimeText(-std::numeric_limits<float>::infinity()), u"-inf");
  EXPECT_FALSE(ResultsTimeText(std::numeric_limits<float>::infinity()).empty());
}

}  // namespace
}  // namespace drill
