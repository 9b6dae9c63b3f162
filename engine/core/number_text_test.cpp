#include "number_text.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

#include "read_number.h"

namespace drill {
namespace {

TEST(SignedText, Integers) {
  EXPECT_EQ(SignedText(std::int16_t{0}), u" 0");
  EXPECT_EQ(SignedText(std::int16_t{7}), u" 7");
  EXPECT_EQ(SignedText(std::int16_t{20}), u" 20");
  EXPECT_EQ(SignedText(std::int16_t{-3}), u"-3");
  EXPECT_EQ(SignedText(std::int16_t{32767}), u" 32767");
  EXPECT_EQ(SignedText(std::int16_t{-32768}), u"-32768");
}

struct FloatCase {
  float value;
  const char16_t* signedText;
  const char16_t* bareText;
};

void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.value; }

class FloatTexts : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatTexts, SevenSignificantDigits) {
  EXPECT_EQ(SignedText(GetParam().value), GetParam().signedText);
  EXPECT_EQ(BareText(GetParam().value), GetParam().bareText);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatTexts,
                         testing::Values(FloatCase{123.4f, u" 123.4", u"123.4"}, FloatCase{0.5f, u" .5", u"0.5"},
                                         FloatCase{1000.0f, u" 1000", u"1000"}, FloatCase{1.08f, u" 1.08", u"1.08"},
                                         FloatCase{1.1f, u" 1.1", u"1.1"}, FloatCase{0.0f, u" 0", u"0"},
                                         FloatCase{-0.0f, u" 0", u"0"}, FloatCase{0.05f, u" .05", u"0.05"},
                                         FloatCase{180.1f, u" 180.1", u"180.1"}, FloatCase{1078.92f, u" 1078.92", u"1078.92"},
                                         FloatCase{-12.5f, u"-12.5", u"-12.5"}, FloatCase{-0.25f, u"-.25", u"-0.25"},
                                         FloatCase{9999999.0f, u" 9999999", u"9999999"},
                                         FloatCase{86399.99f, u" 86399.99", u"86399.99"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(SignedText, Doubles) {
  EXPECT_EQ(SignedText(2.0), u" 2");
  EXPECT_EQ(SignedText(0.4), u" .4");
  EXPECT_EQ(SignedText(12.3), u" 12.3");
  EXPECT_EQ(SignedText(12.0), u" 12");
  EXPECT_EQ(SignedText(-86390.0), u"-86390");
  EXPECT_EQ(SignedText(0.1 + 0.2), u" .3");  // 15 digits hide the binary error
}

// Puts the C library's locale back as it was, however the test ends.
class LocaleRestorer {
 public:
  LocaleRestorer() {
    const char* now = std::setlocale(LC_ALL, nullptr);
    saved_ = now ? now : "C";
  }
  ~LocaleRestorer() { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_;
};

// A program's Qt start takes the locale of the desktop, which may write a decimal comma;
// the texts keep their point, and reading them back gives the same numbers.
TEST(SignedText, PointIgnoresTheLocale) {
  LocaleRestorer restorer;
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
    GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (scripts/setup generates it)";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");  // else this case would show nothing
  EXPECT_EQ(SignedText(12.3), u" 12.3");
  EXPECT_EQ(SignedText(-0.25f), u"-.25");
  EXPECT_EQ(SignedText(1078.92f), u" 1078.92");
  EXPECT_EQ(BareText(0.5f), u"0.5");
  EXPECT_EQ(ReadNumber(SignedText(12.3)), 12.3);
  EXPECT_EQ(ReadNumber(u"1.5"), 1.5);
  EXPECT_EQ(ReadNumber(u"1,5"), 1.0);  // a comma ends the number whatever the locale
}

}  // namespace
}  // namespace drill
