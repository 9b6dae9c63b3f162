// Both windows of every drill as their layout tables give them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "drill_table.h"
#include "fake_services.h"
#include "layout_check.h"
#include "question_layout.h"
#include "question_window.h"
#include "results_layout.h"
#include "results_window.h"

namespace drill {

// A failing layout test names its drill.
void PrintTo(const DrillEntry& drill, std::ostream* os) { *os << drill.name; }

namespace testing {
namespace {

// Each instance runs with one drill entry. The fixture builds that drill's profile once per test,
// and the Rig supplies the services and dialogs that both windows are given.
class DrillLayout : public ::testing::TestWithParam<DrillEntry> {
 protected:
  // Declared before rig, so the profile is initialised first, from the test's parameter, before
  // any window is built.
  DrillProfile profile = GetParam().profile();
  Rig rig;
};

TEST_P(DrillLayout, TheQuestionWindowIsBuiltAsItsTableSays) {
  QuestionWindow window(profile, rig.Services(), QString());
  const FormSpec table = QuestionLayout(profile);
  // The window's built form is checked against the same table the test computed from the profile.
  ExpectBuiltAsSpecified(window, window.Form(), table);
  // The design state: the first control of the Tab order holds the focus.
  ASSERT_FALSE(table.taborder.empty());
  // The assertion above stops the test before front() could be called on an empty tab order.
  EXPECT_EQ(window.focusWidget(), window.Form().Widget(table.taborder.front()));
}

TEST_P(DrillLayout, TheResultsWindowIsBuiltAsItsTableSays) {
  ResultsWindow window(profile, rig.dialogs, [] {}, QString());
  ExpectBuiltAsSpecified(window, window.Form(), ResultsLayout(profile.resultsplace));
  // The place is in twips, and dividing by 15 gives pixels. The results place {2790, 1320} gives
  // the point (186, 88); integer division drops any remainder.
  EXPECT_EQ(window.geometry().topLeft(), QPoint(profile.resultsplace.left / 15, profile.resultsplace.top / 15));
  EXPECT_TRUE(window.isHidden());  // created hidden
}

// Test names end with the drill's name, such as
// Drills/DrillLayout.TheResultsWindowIsBuiltAsItsTableSays/orvalen.
INSTANTIATE_TEST_SUITE_P(Drills, DrillLayout, ::testing::ValuesIn(AllDrills()),
                         [](const auto& info) { return std::string(info.param.name); });

// The results table itself, at a few places where a slip would show.
TEST(ResultsLayout, RowsCaptionsAndCellsStandWhereTheTableSays) {
  // The client size is fixed, but the place must echo the argument unchanged.
  const FormSpec f = ResultsLayout({2790, 1320});
  EXPECT_EQ(f.caption, u"「学習履歴」");
  EXPECT_EQ(f.client, (TwipSize{13335, 7890}));
  EXPECT_EQ(f.place, (TwipPoint{2790, 1320}));
  struct Cell {
    const char* name;
    std::u16string caption;
    TwipPoint place;
    TwipSize size;
    double pt;
    Align align;
    Border border;
  };
  // The cells sample both ends of each column and row: problems 1, 10, 11 and 20, the first and
  // last of m, tt and gotou, and the captions above them.
  const std::vector<Cell> cells = {
      {"Label28", u"ＩＤ：", {240, 120}, {375, 255}, 12, Align::Left, Border::None},
      {"labdate", u"", {12240, 120}, {735, 255}, 12, Align::Left, Border::None},
      {"Label27", u"学習の足あと", {5640, 480}, {2295, 495}, 18, Align::Left, Border::None},
      {"Label22", u"解答時間(秒)", {4200, 1080}, {1215, 255}, 9.75, Align::Centre, Border::None},
      {"Label25", u"解答時間", {10320, 1080}, {1215, 255}, 9.75, Align::Centre, Border::None},
      {"Label26", u"誤り回数", {11640, 1080}, {975, 375}, 9.75, Align::Centre, Border::None},
      {"Label1", u"問題１", {720, 1440}, {615, 255}, 9.75, Align::Left, Border::None},
      {"Label10", u"問題１０", {720, 5760}, {735, 255}, 9.75, Align::Left, Border::None},
      {"Label11", u"問題１１", {6840, 1440}, {735, 255}, 9.75, Align::Left, Border::None},
      {"Label14", u"問題１４", {6840, 2880}, {855, 255}, 9.75, Align::Left, Border::None},
      {"Label16", u"問題１６", {6840, 3840}, {735, 255}, 9.75, Align::Left, Border::None},
      {"Label19", u"問題１９", {6840, 5280}, {855, 255}, 9.75, Align::Left, Border::None},
      {"Label20", u"問題２０", {6840, 5760}, {735, 255}, 9.75, Align::Left, Border::None},
      {"m(1)", u"", {1440, 1440}, {2655, 375}, 14.25, Align::Centre, Border::Single},
      {"tt(10)", u"", {4200, 5760}, {1215, 375}, 14.25, Align::Centre, Border::Single},
      {"m(11)", u"", {7560, 1440}, {2655, 375}, 14.25, Align::Centre, Border::Single},
      {"gotou(20)", u"", {11640, 5760}, {975, 375}, 14.25, Align::Centre, Border::Single},
      {"Command1", u"おわり", {11280, 6840}, {1335, 495}, 15.75, Align::Left, Border::None},
  };
  for (const Cell& cell : cells) {
    // Every failure in this pass names the cell. A failed ASSERT_NE ends the whole test, so later
    // cells go unchecked.
    SCOPED_TRACE(cell.name);
    const ControlSpec* c = f.Find(cell.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->caption, cell.caption);
    EXPECT_EQ(c->place, cell.place);
    EXPECT_EQ(c->size, cell.size);
    // Exact comparison of doubles holds because sizes such as 9.75 and 14.25 are exact binary
    // fractions.
    EXPECT_EQ(c->fontpt, cell.pt);
    EXPECT_EQ(c->align, cell.align);
    EXPECT_EQ(c->border, cell.border);
  }
  // The indexed controls run from 1 to 20 only, so names just outside that range must not exist.
  EXPECT_EQ(f.Find("m(0)"), nullptr);
  EXPECT_EQ(f.Find("gotou(21)"), nullptr);
  EXPECT_EQ(f.Find("Image1")->fit, Fit::Stretch);
  EXPECT_EQ(f.Find("Image3")->fit, Fit::OwnSize);
  EXPECT_EQ(f.taborder, std::vector<std::string>{"Command1"});
  // The form has 95 controls: 11 standalone controls, 4 for each of the twenty problems, and 4
  // more.
  EXPECT_EQ(f.controls.size(), 11u + 4u * 20u + 4u);
}

}  // namespace
}  // namespace testing
}  // namespace drill
