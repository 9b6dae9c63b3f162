#include "cp932.h"

#include <gtest/gtest.h>

namespace drill {
namespace {

struct Cp932Case {
  std::u16string text;
  std::string bytes;
};

void PrintTo(const Cp932Case& c, std::ostream* os) {
  for (char16_t ch : c.text) *os << std::hex << static_cast<int>(ch) << ' ';
}

class Cp932Test : public ::testing::TestWithParam<Cp932Case> {};

TEST_P(Cp932Test, WritesWindowsShiftJis) { EXPECT_EQ(ToCp932(GetParam().text), GetParam().bytes); }

INSTANTIATE_TEST_SUITE_P(
    Texts, Cp932Test,
    ::testing::Values(
        Cp932Case{u"", ""}, Cp932Case{u" 3+ 4,\"8/1\"", " 3+ 4,\"8/1\""},
        Cp932Case{u"×", "\x81\x7e"}, Cp932Case{u"÷", "\x81\x80"}, Cp932Case{u"□", "\x81\xa0"},
        Cp932Case{u"問題", "\x96\xe2\x91\xe8"}, Cp932Case{u"１２／３１", "\x82\x50\x82\x51\x81\x5e\x82\x52\x82\x50"},
        Cp932Case{u"ｱ", "\xb1"},  // half-width katakana: one byte
        // Windows' own rows of the code page: the full-width tilde and the NEC signs.
        Cp932Case{u"～", "\x81\x60"}, Cp932Case{u"①", "\x87\x40"},
        // One "?" per character the code page lacks; a surrogate pair is one character.
        Cp932Case{u"añb", "a?b"}, Cp932Case{u"x\U0001F600y", "x?y"},
        Cp932Case{u"\U0001F600\U0001F600", "??"},
        Cp932Case{std::u16string(u"a\xd800" u"b"), "a?b"}, Cp932Case{std::u16string(u"a\xdc00"), "a?"},
        Cp932Case{std::u16string(u"\xd800"), "?"},
        // After a character without a mapping the next one converts normally.
        Cp932Case{u"ñ問", "?\x96\xe2"}));

TEST(Cp932, HeaderIsFortyThreeBytesBeforeItsLineEnd) {
  EXPECT_EQ(ToCp932(u"\"問題内容\",\"解答時間\",\"誤答回数\",\"解答日付\"").size(), 43u);
}

}  // namespace
}  // namespace drill
