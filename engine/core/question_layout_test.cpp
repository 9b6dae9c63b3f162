/*
 * Checks two things: a profile's captions and layout differences reach the question window, and a
 * variant can replace the single answer box with two boxes and a tab order of its own.
 */
#include "question_layout.h"

#include <gtest/gtest.h>

namespace drill {
namespace {

TEST(QuestionLayout, TheProfileSuppliesCaptionsAndDifferences) {
  DrillProfile p;
  p.formcaption = u"caption";
  p.levelcaption = u"level";
  p.headcaption = u"head";
  p.formlayout.place = TwipPoint{3675, 1500};
  // The third row names a control the base does not have. ApplyVariant skips that row, and the
  // checks below show that the other rows still apply.
  p.formlayout.changes = {{"Command3", TwipPoint{9120, 6360}, {}, {}, {}},
                          {"Label(0)", {}, TwipSize{1575, 735}, 27.75, {}},
                          {"NoSuchControl", TwipPoint{1, 1}, {}, {}, {}}};
  const FormSpec f = QuestionLayout(p);
  EXPECT_EQ(f.caption, u"caption");
  EXPECT_EQ(f.Find("Label4")->caption, u"level");
  EXPECT_EQ(f.Find("Label3")->caption, u"head");
  EXPECT_EQ(f.place, (TwipPoint{3675, 1500}));
  EXPECT_EQ(f.client, (TwipSize{10710, 8295}));
  EXPECT_EQ(f.Find("Command3")->place, (TwipPoint{9120, 6360}));
  // A change replaces only the fields it names, so Command3 keeps its base size here and Label(0)
  // keeps its base place below.
  EXPECT_EQ(f.Find("Command3")->size, (TwipSize{1335, 500}));
  EXPECT_EQ(f.Find("Label(0)")->fontpt, 27.75);
  EXPECT_EQ(f.Find("Label(0)")->place, (TwipPoint{240, 1800}));
  // Label(1) had no change row, so it keeps font 0 and still uses the window's font.
  EXPECT_EQ(f.Find("Label(1)")->fontpt, 0);
  // The variant's tab order is empty, so the base order stays.
  EXPECT_EQ(f.taborder, BaseQuestionLayout().taborder);
}

TEST(QuestionLayout, AVariantCanReplaceTheAnswerBoxAndTheTabOrder) {
  LayoutVariant v;
  v.removed = {"Text1"};
  v.added = {ControlSpec{"Text1(0)", ControlKind::TextBox}, ControlSpec{"Text1(1)", ControlKind::TextBox}};
  v.taborder = {"Text1(0)", "Command1", "Command3", "Command2", "Text1(1)"};
  const FormSpec f = ApplyVariant(BaseQuestionLayout(), v);
  // The removal runs before the additions, so Text1 is gone while the two new boxes are present.
  EXPECT_EQ(f.Find("Text1"), nullptr);
  ASSERT_NE(f.Find("Text1(1)"), nullptr);
  EXPECT_EQ(f.taborder.back(), "Text1(1)");
}

}  // namespace
}  // namespace drill
