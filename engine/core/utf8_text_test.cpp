// Texts reach the file system and the terminal as UTF-8; broken UTF-16 never names some other file.
#include "utf8_text.h"

#include <gtest/gtest.h>

namespace drill {
namespace {

TEST(Utf8FromUtf16, EncodesEveryPlane) {
  EXPECT_EQ(Utf8FromUtf16(u"pinpon.wav"), "pinpon.wav");
  EXPECT_EQ(Utf8FromUtf16(u"é"), "\xC3\xA9");
  EXPECT_EQ(Utf8FromUtf16(u"音.wav"), "\xE9\x9F\xB3.wav");
  EXPECT_EQ(Utf8FromUtf16(u"\U0001F514"), "\xF0\x9F\x94\x94");
}

TEST(Utf8FromUtf16, ReplacesLoneSurrogates) {
  const std::string replacement = "\xEF\xBF\xBD";
  EXPECT_EQ(Utf8FromUtf16(std::u16string{u'a', char16_t(0xD800)}), "a" + replacement);
  EXPECT_EQ(Utf8FromUtf16(std::u16string{char16_t(0xDC00), u'b'}), replacement + "b");
  EXPECT_EQ(Utf8FromUtf16(std::u16string{char16_t(0xD800), char16_t(0xD800), char16_t(0xDC00)}),
            replacement + "\xF0\x90\x80\x80");
}

}  // namespace
}  // namespace drill
