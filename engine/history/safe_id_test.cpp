/*
 * Checks SafeId case by case against the characters it must replace and those it must keep. Also
 * checks that HistoryPath joins the base and the safe ID into one name inside the folder.
 */
#include "safe_id.h"

#include <gtest/gtest.h>

#include "history_file.h"

namespace drill {
namespace {

struct IdCase {
  std::u16string id;
  std::u16string safe;
};

// Prints the ID as hex code units, so that NUL and control characters are readable in a failure
// message.
void PrintTo(const IdCase& c, std::ostream* os) {
  for (char16_t ch : c.id) *os << std::hex << static_cast<int>(ch) << ' ';
}

class SafeIdTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(SafeIdTest, ReplacesOnlyWhatANameCannotHold) { EXPECT_EQ(SafeId(GetParam().id), GetParam().safe); }

INSTANTIATE_TEST_SUITE_P(
    Ids, SafeIdTest,
    ::testing::Values(
        IdCase{u"12", u"12"}, IdCase{u"a\\b", u"a_b"}, IdCase{u"a/b", u"a_b"}, IdCase{u"a:b", u"a_b"},
        IdCase{u"a*b", u"a_b"}, IdCase{u"a?b", u"a_b"}, IdCase{u"a\"b", u"a_b"}, IdCase{u"a<b", u"a_b"},
        IdCase{u"a>b", u"a_b"}, IdCase{u"a|b", u"a_b"},
        IdCase{std::u16string(u"a\0b", 3), u"a_b"}, IdCase{u"a\x01\x09\x0a\x0d\x1f" u"b", u"a_____b"},
        // Blank (32) and DEL (127) are ordinary characters.
        IdCase{u"  ", u"  "}, IdCase{u"a\x7f" u"b", u"a\x7f" u"b"},
        // Full-width look-alikes stay; no trimming, no case change.
        IdCase{u"１２／：＊？＂＜＞｜＼", u"１２／：＊？＂＜＞｜＼"}, IdCase{u" Ab ", u" Ab "},
        IdCase{u".", u"."}, IdCase{u"..", u".."}, IdCase{u"", u""}));

TEST(SafeIdPath, DotsAndSeparatorsStayInsideTheHistoryFolder) {
  EXPECT_EQ(HistoryPath(u"rirekidata\\Forvalen", u"12"), u"rirekidata/Forvalen12.txt");
  // "." and ".." only ever join the file part: plain names inside the folder.
  EXPECT_EQ(HistoryPath(u"rirekidata\\Forvalen", u"."), u"rirekidata/Forvalen..txt");
  EXPECT_EQ(HistoryPath(u"rirekidata\\Forvalen", u".."), u"rirekidata/Forvalen...txt");
  // Each slash becomes an underscore, so these dots never reach a separator and name nothing above
  // the folder.
  EXPECT_EQ(HistoryPath(u"rirekidata\\Forvalen", u"../../etc/x"), u"rirekidata/Forvalen.._.._etc_x.txt");
  // The base's backslash becomes a slash, while the one in the ID becomes an underscore.
  EXPECT_EQ(HistoryPath(u"rirekidata\\Feskorat", u"a\\b"), u"rirekidata/Feskorata_b.txt");
}

}  // namespace
}  // namespace drill
