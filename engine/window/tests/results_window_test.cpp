// The results window: its cells from an exercise, and its "おわり".
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "fake_services.h"
#include "orvalen_profile.h"
#include "question_fixture.h"
#include "results_layout.h"
#include "results_window.h"

namespace drill::testing {
namespace {

// Builds a results window on the rig's dialogs, with an end-program callback that only counts its
// calls in rig.endProgramCalls.
class ResultsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<ResultsWindow>(profile, rig.dialogs, [this] { ++rig.endProgramCalls; }, QString());
  }
  // Looks up the label that ResultsCellName names for the array and the row, and returns its
  // caption.
  QString Cell(const char* array, int k) const { return window->Form().Label(ResultsCellName(array, k))->text(); }
  void ClickEnd() { QTest::mouseClick(window->Form().Button(rw::kEndButton), Qt::LeftButton); }

  Rig rig;
  DrillProfile profile = OrvalenProfile();
  std::unique_ptr<ResultsWindow> window;
};

// Seven rows with times and wrong counts k − 1. Times are rounded to tenths with a blank for a
// sign and no zero before the point: 9.96 gives " 10", 0.04 gives " 0", 0.4 gives " .4". A time of
// exactly 0 leaves both its time cell and its count cell empty, even though row 6 counts 5. Rows 8
// to 20 stay empty.
TEST_F(ResultsWindowTest, TheCellsShowTimesRoundedToTenthsAndCountsOnlyBesideATime) {
  ExerciseFields fields;
  const float times[] = {2.0f, 0.4f, 12.3f, 9.96f, 0.04f, 0.0f, -12.34f};
  for (int k = 1; k <= 7; ++k) {
    fields.mym.at(k) = u" 3+ 4";
    fields.mytt.at(k) = times[k - 1];
    fields.mygotou.at(k) = static_cast<std::int16_t>(k - 1);
  }
  fields.myid = u"a/b ";
  fields.mydate = u"8/1";
  window->Fill(FillResultsCells(fields));
  const QString tt[] = {" 2", " .4", " 12.3", " 10", " 0", "", "-12.3"};
  const QString gotou[] = {" 0", " 1", " 2", " 3", " 4", "", " 6"};
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Cell("m", k), QStringLiteral(" 3+ 4"));
    EXPECT_EQ(Cell("tt", k), tt[k - 1]);
    EXPECT_EQ(Cell("gotou", k), gotou[k - 1]);
  }
  for (int k = 8; k <= 20; ++k)
    for (const char* array : {"m", "tt", "gotou"}) EXPECT_EQ(Cell(array, k), QString()) << array << k;
  EXPECT_EQ(window->Form().Label(rw::kId)->text(), QStringLiteral("a/b "));
  EXPECT_EQ(window->Form().Label(rw::kDate)->text(), QStringLiteral("8/1"));
}

TEST_F(ResultsWindowTest, NoKeepsTheWindowYesClosesItAndEndsTheProgram) {
  window->show();
  // confirms queues the answers to the end questions; false means "no", which keeps the window
  // open.
  rig.dialogs.confirms = {false};
  ClickEnd();
  ASSERT_EQ(rig.dialogs.endQuestions.size(), 1u);
  EXPECT_EQ(rig.dialogs.endQuestions[0].title, profile.msgtitle);
  EXPECT_EQ(rig.dialogs.endQuestions[0].text, u"おわります。いいですか？");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(rig.endProgramCalls, 0);

  rig.dialogs.confirms = {true};
  ClickEnd();
  EXPECT_EQ(rig.dialogs.endQuestions.size(), 2u);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(rig.endProgramCalls, 1);
}

// A close from outside asks the same end question as the button. "No" keeps the window up, and
// "yes" hides it and ends the program.
TEST_F(ResultsWindowTest, ACloseFromOutsideIsItsEndButton) {
  window->show();
  rig.dialogs.confirms = {false};
  window->close();
  // The close event is run before the outcome is checked.
  QApplication::processEvents();
  EXPECT_EQ(rig.dialogs.endQuestions.size(), 1u);
  EXPECT_TRUE(window->isVisible());

  rig.dialogs.confirms = {true};
  window->close();
  QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(rig.endProgramCalls, 1);
}

// The results window is given no media control of its own: the one it could play on is the
// question window's, the program's only one. Nothing reaches it once the results are up.
class ResultsAfterAnExercise : public QuestionFixture {};

// Runs a one-problem exercise, ends it from the question window, then presses the results window's
// end, closes it from outside and presses end again. The confirmations answer no, no, yes, and
// none of these steps may play a cue.
TEST_F(ResultsAfterAnExercise, ItsEndAndACloseFromOutsidePlayNothing) {
  Open(3, '+', 4, u"8/1", u"");  // no ID: no history file to write
  Answer(QStringLiteral("7"));
  rig.dialogs.confirms = {true};
  Click(qw::kEndButton);
  ASSERT_NE(window->Results(), nullptr);
  ResultsWindow& results = *window->Results();
  ASSERT_TRUE(results.isVisible());
  // Clearing the recording leaves only what happens after the results are up.
  rig.media.Clear();  // the question window's end question had its cue

  rig.dialogs.confirms = {false, false, true};
  QTest::mouseClick(results.Form().Button(rw::kEndButton), Qt::LeftButton);
  results.close();
  QApplication::processEvents();
  EXPECT_TRUE(results.isVisible());
  QTest::mouseClick(results.Form().Button(rw::kEndButton), Qt::LeftButton);
  EXPECT_EQ(rig.dialogs.endQuestions.size(), 4u);  // the question window's, then the results window's three
  EXPECT_FALSE(results.isVisible());
  EXPECT_EQ(rig.endProgramCalls, 1);
  EXPECT_EQ(rig.media.Settings(), std::vector<RecordingMediaControl::Setting>{});
}

}  // namespace
}  // namespace drill::testing
