// A question window over fakes, opened and started as a pupil would meet it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "fake_services.h"
#include "orvalen_profile.h"
#include "question_layout.h"
#include "question_window.h"

namespace drill::testing {

// Shows the window and gives it its first activation.
inline void OpenAndActivate(QWidget& window) {
  window.show();
  QApplication::processEvents();
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&window, &activate);
}

inline QColor ColourOf(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// Public, so the table of events can drive it.
class QuestionFixture : public ::testing::Test {
 public:
  // Opens orvalen (or `profile`) with the date and ID typed and a + c as problem 1.
  void Open(int a = 3, char op = '+', int c = 4, std::u16string date = u"8/1", std::u16string id = u"12") {
    rig.dialogs.inputs = {date, id};
    rig.random.Push(OneDigitDraw(a, op, c));
    window = std::make_unique<QuestionWindow>(profile, rig.Services(), QString());
    OpenAndActivate(*window);
  }

  QLabel* Label(const char* name) const { return window->Form().Label(name); }
  QPushButton* Button(const char* name) const { return window->Form().Button(name); }
  QLineEdit* Box(const char* name = qw::kAnswer) const { return window->Form().TextBox(name); }
  QString Mark() const { return Label(qw::kMark)->text(); }
  QColor MarkColour() const { return Label(qw::kMark)->palette().color(QPalette::WindowText); }
  bool RewardShown() const { return !window->Form().Widget(qw::kReward)->isHidden(); }
  bool MarkShown() const { return !Label(qw::kMark)->isHidden(); }
  bool AnswerEnabled() const { return Button(qw::kAnswerButton)->isEnabled(); }
  bool NextEnabled() const { return Button(qw::kNextButton)->isEnabled(); }
  QString ShownProblem() const {
    return Label(qw::kFirst)->text() + Label(qw::kOperator)->text() + Label(qw::kSecond)->text();
  }
  const ExerciseFields& Fields() const { return window->Fields(); }

  void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
  void Answer(const QString& text) {
    Box()->setText(text);
    Click(qw::kAnswerButton);
  }
  // "つぎへ" with a op c as the next draw.
  void Next(int a, char op, int c) {
    rig.random.Push(OneDigitDraw(a, op, c));
    Click(qw::kNextButton);
  }
  // Twenty different problems: problem k is kExercise[k - 1].
  struct Drawn {
    int a;
    char op;
    int c;
  };
  static constexpr Drawn kExercise[20] = {{3, '+', 4}, {1, '+', 1}, {2, '+', 1}, {3, '+', 1}, {4, '+', 1},
                                          {5, '+', 1}, {6, '+', 1}, {7, '+', 1}, {8, '+', 1}, {9, '+', 1},
                                          {1, '-', 1}, {2, '-', 1}, {3, '-', 1}, {4, '-', 1}, {5, '-', 1},
                                          {6, '-', 1}, {7, '-', 1}, {8, '-', 1}, {9, '-', 1}, {9, '+', 9}};
  void OpenExercise() { Open(kExercise[0].a, kExercise[0].op, kExercise[0].c); }
  // Answers the problems up to `last` - 1 right, each followed by "つぎへ" to the next of kExercise.
  void RightAndNextUpTo(int last) {
    while (Fields().n < last) {
      Answer(RightAnswerShown());
      const Drawn& d = kExercise[Fields().n];
      Next(d.a, d.op, d.c);
    }
  }
  QString RightAnswerShown() const {
    const int a = Label(qw::kFirst)->text().toInt();
    const int c = Label(qw::kSecond)->text().toInt();
    return QString::number(Label(qw::kOperator)->text() == QStringLiteral("+") ? a + c : a - c);
  }

  Rig rig;
  DrillProfile profile = OrvalenProfile();
  std::unique_ptr<QuestionWindow> window;
};

}  // namespace drill::testing
