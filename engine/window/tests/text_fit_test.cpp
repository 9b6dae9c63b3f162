// Every text the drills' windows show, at its widest, painted whole inside its control in the
// faces the programs draw with (the run folder's digit face and IPAPGothic).
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "drill_table.h"
#include "exercise_texts.h"
#include "fake_services.h"
#include "number_text.h"
#include "question_fixture.h"
#include "question_layout.h"
#include "question_texts.h"
#include "question_window.h"
#include "results_layout.h"
#include "results_window.h"
#include "text_fit.h"

namespace drill::testing {
namespace {

DrillProfile ProfileNamed(const std::string& name) {
  for (const DrillEntry& d : AllDrills())
    if (d.name == name) return d.profile();
  ADD_FAILURE() << "no drill " << name;
  return {};
}

// The draw that gives k from 1 to n (the whole part of r times n, plus 1)…
float Whole(int k, int n) { return (k - 0.5f) / static_cast<float>(n); }
// …and k from 0 to n - 1 (the whole part of r times n).
float FromZero(int k, int n) { return (k + 0.5f) / static_cast<float>(n); }

QString Text(const QWidget& w) {
  if (const auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) return edit->text();
  if (const auto* button = qobject_cast<const QPushButton*>(&w)) return button->text();
  return {};
}

void ExpectWhole(QWidget& control, const std::string& name) {
  const InkCheck ink = CheckInk(control);
  EXPECT_TRUE(ink.Whole()) << name << " \"" << Text(control).toStdString() << "\" " << ink;
}

// A number in a problem box or an answer box also keeps its full advance inside the box, so
// that the digits' own side room is not lost either.
void ExpectNumberFits(QWidget& control, const std::string& name) {
  ExpectWhole(control, name);
  const qreal advance = QFontMetricsF(control.font()).horizontalAdvance(Text(control));
  EXPECT_LE(advance, TextAreaOf(control).width()) << name << " \"" << Text(control).toStdString() << "\"";
}

// The widest problems each drill can put up, with a right answer to each: the widest numbers
// and the widest answers the drill expects.
struct WidestCase {
  std::string drill;
  std::vector<float> draws;
  ProblemBoxes shown;                   // what the draws put up
  std::vector<std::u16string> answers;  // typed box by box; the drill takes them as right
  friend void PrintTo(const WidestCase& c, std::ostream* os) { *os << c.drill; }
};

const std::vector<WidestCase>& WidestCases() {
  static const std::vector<WidestCase> cases = {
      {"orvalen", OneDigitDraw(9, '+', 9), {u"9", u"+", u"9"}, {u"18"}},
      {"eskorat", {0.9999f, 0.25f, 0.9999f}, {u"999.9", u"+", u"999.9"}, {u"1999.8"}},
      {"eskorat", {kBelowOne, 0.25f, kBelowOne}, {u"1000", u"+", u"1000"}, {u"2000"}},
      {"falvino", {Whole(9, 9), Whole(9, 9)}, {u"9", u"×", u"9"}, {u"81"}},
      {"hulvane", {Whole(999, 999), Whole(9, 9)}, {u"999", u"×", u"9"}, {u"8991"}},
      {"ixmorel", {FromZero(99, 100), 0.25f}, {u"99", u"×", u"1.08"}, {u"106.92"}},
      {"ixmorel", {FromZero(99, 100), 0.75f}, {u"99", u"×", u"1.1"}, {u"108.9"}},
      {"jelkarno", {FromZero(999, 1000), 0.25f}, {u"999", u"×", u"1.08"}, {u"1078.92"}},
      {"jelkarno", {FromZero(999, 1000), 0.75f}, {u"999", u"×", u"1.1"}, {u"1098.9"}},
      {"kovraine", {Whole(99, 99), Whole(1, 9)}, {u"99", u"÷", u"1"}, {u"99", u"0"}},
      {"kovraine", {Whole(98, 99), Whole(9, 9)}, {u"98", u"÷", u"9"}, {u"10", u"8"}},
      {"lunmesko", {Whole(999, 999), Whole(1, 99)}, {u"999", u"÷", u"1"}, {u"999", u"0"}},
      {"lunmesko", {Whole(999, 999), Whole(99, 99)}, {u"999", u"÷", u"99"}, {u"10", u"9"}},
      {"lunmesko", {Whole(197, 999), Whole(99, 99)}, {u"197", u"÷", u"99"}, {u"1", u"98"}},
      {"mirvola", {Whole(9, 9), Whole(8, 9)}, {u"9", u"+", u"8"}, {u"1"}},
      {"mirvola", {Whole(9, 9), Whole(1, 9)}, {u"9", u"+", u"1"}, {u"8"}},
      {"nostrelo", {Whole(99, 99), Whole(98, 99)}, {u"99", u"+", u"98"}, {u"1"}},
      {"nostrelo", {Whole(99, 99), Whole(1, 99)}, {u"99", u"+", u"1"}, {u"98"}},
  };
  return cases;
}

class WidestNumbers : public ::testing::TestWithParam<WidestCase> {};

TEST_P(WidestNumbers, ShowWholeInTheirBoxesAndInTheResults) {
  const WidestCase& c = GetParam();
  const DrillProfile profile = ProfileNamed(c.drill);
  Rig rig;
  rig.clock.now = 100;
  rig.dialogs.inputs = {u"8/1"};  // and no ID: the end writes no history file
  rig.random.Push(c.draws);
  QuestionWindow window(profile, rig.Services(), QString());
  OpenAndActivate(window);
  const BuiltForm& form = window.Form();
  ASSERT_EQ((ProblemBoxes{Text(*form.Label(qw::kFirst)).toStdU16String(), Text(*form.Label(qw::kOperator)).toStdU16String(),
                          Text(*form.Label(qw::kSecond)).toStdU16String()}),
            c.shown);

  const std::vector<const char*> names =
      profile.boxes == 1 ? std::vector<const char*>{qw::kAnswer} : std::vector<const char*>{qw::kQuotient, qw::kRemainder};
  ASSERT_EQ(names.size(), c.answers.size());
  for (std::size_t k = 0; k < names.size(); ++k) form.TextBox(names[k])->setText(QString::fromStdU16String(c.answers[k]));
  rig.clock.now += 9999.94f;  // the widest time a pupil plausibly takes: nearly three hours
  form.Button(qw::kAnswerButton)->click();
  ASSERT_EQ(form.Label(qw::kMark)->text(), QString::fromUtf16(texts::kRightMark)) << "an answer the drill expects";

  for (const char* name : {qw::kFirst, qw::kOperator, qw::kSecond}) ExpectNumberFits(*form.Label(name), name);
  for (const char* name : names) ExpectNumberFits(*form.TextBox(name), name);

  // The same problem in the results window, with its time and count.
  rig.dialogs.confirms = {true};
  form.Button(qw::kEndButton)->click();
  ASSERT_NE(window.Results(), nullptr);
  const BuiltForm& results = window.Results()->Form();
  for (const char* array : {"m", "tt", "gotou"}) {
    const std::string name = ResultsCellName(array, 1);
    QLabel* cell = results.Label(name);
    ASSERT_FALSE(cell->text().isEmpty()) << name;
    ExpectNumberFits(*cell, name);
  }
}

INSTANTIATE_TEST_SUITE_P(Drills, WidestNumbers, ::testing::ValuesIn(WidestCases()),
                         [](const auto& info) { return info.param.drill + std::to_string(info.index); });

class FixedTexts : public ::testing::TestWithParam<DrillEntry> {
 protected:
  DrillProfile profile = GetParam().profile();
  Rig rig;
};

// Every caption and button of the question window in its design state, and the texts the
// window puts up later that do not come from a problem: the last counter and the three marks.
TEST_P(FixedTexts, OfTheQuestionWindowShowWhole) {
  QuestionWindow window(profile, rig.Services(), QString());
  window.show();
  int checked = 0;
  for (const ControlSpec& c : QuestionLayout(profile).controls) {
    if (c.kind != ControlKind::Label && c.kind != ControlKind::Button) continue;
    if (c.caption.empty()) continue;
    ExpectWhole(*window.Form().Widget(c.name), c.name);
    ++checked;
  }
  EXPECT_GE(checked, 9);  // heading, level, school, "＝", the two hints, the three buttons

  QLabel* counter = window.Form().Label(qw::kCounter);
  counter->setText(QString::fromUtf16(texts::kCounterOpen) + QString::fromStdU16String(SignedText(std::int16_t{20})) +
                   QString::fromUtf16(texts::kCounterClose));
  ExpectWhole(*counter, qw::kCounter);
  QLabel* mark = window.Form().Label(qw::kMark);
  for (const char16_t* shown : {texts::kRightMark, texts::kWrongMark, texts::kOverMark}) {
    mark->setText(QString::fromUtf16(shown));
    ExpectWhole(*mark, qw::kMark);
  }
}

TEST_P(FixedTexts, OfTheResultsWindowShowWhole) {
  ResultsWindow window(profile, rig.dialogs, [] {}, QString());
  int checked = 0;
  for (const ControlSpec& c : ResultsLayout(profile.resultsplace).controls) {
    if ((c.kind != ControlKind::Label && c.kind != ControlKind::Button) || c.caption.empty()) continue;
    ExpectWhole(*window.Form().Widget(c.name), c.name);
    ++checked;
  }
  EXPECT_EQ(checked, 3 + 6 + 20 + 1);  // "ＩＤ：", "月日：" and the title, the six heads, 20 row captions, "おわり"
}

INSTANTIATE_TEST_SUITE_P(Drills, FixedTexts, ::testing::ValuesIn(AllDrills()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drill::testing
