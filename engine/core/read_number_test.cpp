/*
 * Pins down how typed answers are read: which characters are dropped, where a number ends, the &H
 * and &O forms, and exponents. It also covers very long inputs, which must round to the nearest
 * double or saturate to infinity or zero without failing. The case table names each case by its
 * index.
 */
#include "read_number.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace drill {
namespace {

struct ReadCase {
  const char16_t* text;
  double value;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << testing::PrintToString(std::u16string(c.text)) << " -> " << c.value;
}

class ReadNumberCases : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberCases, Reads) { EXPECT_EQ(ReadNumber(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumberCases,
    testing::Values(ReadCase{u"", 0}, ReadCase{u"abc", 0}, ReadCase{u"7abc", 7}, ReadCase{u"   7", 7},
                    ReadCase{u"７", 0}, ReadCase{u"\u30007", 0}, ReadCase{u" 7", 7}, ReadCase{u"1 2", 12},
                    ReadCase{u".5", 0.5}, ReadCase{u"7.", 7}, ReadCase{u"7.0", 7}, ReadCase{u"7.5", 7.5},
                    ReadCase{u"-3", -3}, ReadCase{u"+4", 4}, ReadCase{u"1E1", 10}, ReadCase{u"1e2", 100},
                    ReadCase{u"1D2", 100}, ReadCase{u"2d-1", 0.2}, ReadCase{u"1E", 1}, ReadCase{u"1E+", 1},
                    ReadCase{u"1Ex5", 1}, ReadCase{u".", 0}, ReadCase{u"-", 0}, ReadCase{u"+.", 0},
                    ReadCase{u"1,000", 1}, ReadCase{u"8,991", 8}, ReadCase{u"\t4\n2", 42}, ReadCase{u"4\r2", 4},
                    ReadCase{u"&HFF", 255}, ReadCase{u"&hff", 255}, ReadCase{u"&O17", 15}, ReadCase{u"&o8", 0},
                    ReadCase{u"&", 0}, ReadCase{u"&x1", 0}, ReadCase{u"- 3", -3}, ReadCase{u"0.1", 0.1},
                    ReadCase{u"180.100001", 180.100001}, ReadCase{u"027.5", 27.5}, ReadCase{u"1..2", 1},
                    ReadCase{u"--1", 0}, ReadCase{u"1-2", 1}, ReadCase{u"1e-400", 0}, ReadCase{u"0e999999999999", 0},
                    ReadCase{u"19x", 19}, ReadCase{u"１９", 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ReadNumber, NearestDoubleOfLongDigitStrings) {
  // 0.1 followed by many zeros and a 1 still rounds to the double nearest 0.1.
  std::u16string t = u"0.1" + std::u16string(500, u'0') + u"1";
  // The 502 fraction digits are all stored, and from_chars rounds them to the double nearest 0.1.
  EXPECT_EQ(ReadNumber(t), 0.1);
  // A 100,000-digit integer overflows to infinity, which equals no answer.
  EXPECT_TRUE(std::isinf(ReadNumber(std::u16string(100000, u'9'))));
  // 100,000 leading zeros before a 7.
  EXPECT_EQ(ReadNumber(std::u16string(100000, u'0') + u"7"), 7);
  // A point, 100,000 zeros and a 5 underflows to 0 without trouble.
  EXPECT_EQ(ReadNumber(u"." + std::u16string(100000, u'0') + u"5"), 0);
  // The exponent stops growing at the clamp and the remaining nines are skipped; leading far
  // exceeds 400, so the result is infinity.
  EXPECT_EQ(ReadNumber(u"1e" + std::u16string(100000, u'9')), INFINITY);
  EXPECT_EQ(ReadNumber(u"1e-" + std::u16string(100000, u'9')), 0);
}

TEST(ReadNumber, OddCharactersEndTheNumber) {
  const char16_t nul[] = {u'4', u'\0', u'2'};
  // A NUL is neither a digit nor a dropped character, so it ends the number at 4.
  EXPECT_EQ(ReadNumber(std::u16string_view(nul, 3)), 4);
  const char16_t lone[] = {u'5', 0xD800, u'1'};  // an unpaired surrogate
  EXPECT_EQ(ReadNumber(std::u16string_view(lone, 3)), 5);
  EXPECT_EQ(ReadNumber(u"3\U0001F600"), 3);
  // No digit is ever found, so the text reads 0 after one pass over it.
  EXPECT_EQ(ReadNumber(std::u16string(100000, u'x')), 0);
}

}  // namespace
}  // namespace drill
