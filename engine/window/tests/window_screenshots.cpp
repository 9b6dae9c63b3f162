// Paints the question window mid-exercise and the results window of a finished exercise
// into PNG files, offscreen, so a person can look at them.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "application_setup.h"
#include "fake_services.h"
#include "orvalen_profile.h"
#include "question_layout.h"
#include "question_window.h"
#include "results_window.h"

using namespace drill;
using namespace drill::testing;

namespace {

// A failed save only warns, so the remaining pictures are still written.
void Save(QWidget& window, const QString& path) {
  if (!window.grab().save(path)) qWarning("could not save %s", qPrintable(path));
}

// `pictures` is handed to the window, `out` receives the PNG files, and `name` is the stem of each
// file name.
void Paint(const QString& pictures, const QString& out, const QString& name) {
  Rig rig;
  rig.clock.now = 36000;
  rig.dialogs.inputs = {u"8/1", u"12"};
  // This draw is pushed before the window exists, so it is waiting for the first problem.
  rig.random.Push(OneDigitDraw(3, '+', 4));
  QuestionWindow window(OrvalenProfile(), rig.Services(), pictures);
  window.show();
  // The activation is sent straight to the window rather than waited for.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&window, &activate);
  auto* box = window.Form().TextBox(qw::kAnswer);
  auto* answer = window.Form().Button(qw::kAnswerButton);
  // 4.5 seconds pass before the wrong answer 6 to 3 + 4, and 2.75 more before the right answer 7.
  rig.clock.now += 4.5f;
  box->setText(QStringLiteral("6"));
  answer->click();
  Save(window, QDir(out).filePath(name + QStringLiteral("-wrong.png")));
  rig.clock.now += 2.75f;
  box->setText(QStringLiteral("7"));
  answer->click();
  Save(window, QDir(out).filePath(name + QStringLiteral(".png")));

  // On to problem 20 and its reward, then "終".
  const int sums[][3] = {{1, 1, 2}, {2, 1, 3}, {3, 1, 4}, {4, 1, 5}, {5, 1, 6}, {6, 1, 7}, {7, 1, 8}, {8, 1, 9},
                         {9, 1, 10}, {2, 2, 4}, {3, 2, 5}, {4, 2, 6}, {5, 2, 7}, {6, 2, 8}, {7, 2, 9}, {8, 2, 10},
                         {9, 2, 11}, {3, 3, 6}, {9, 9, 18}};
  // Nineteen sums follow the first problem, reaching problem 20. Each draw is pushed before Next
  // is clicked so the new problem takes it, and each answer comes 3.25 seconds later.
  for (const auto& s : sums) {
    rig.random.Push(OneDigitDraw(s[0], '+', s[1]));
    window.Form().Button(qw::kNextButton)->click();
    box->setText(QString::number(s[2]));
    rig.clock.now += 3.25f;
    answer->click();
  }
  Save(window, QDir(out).filePath(name + QStringLiteral("-reward.png")));
  window.Form().Button(qw::kNextButton)->click();
  Save(window, QDir(out).filePath(name + QStringLiteral("-over.png")));

  // The end button asks for confirmation, answered yes here. Ending may write files relative to
  // the current folder, so that folder is moved to the temporary one.
  rig.dialogs.confirms = {true};
  QDir::setCurrent(QDir::tempPath());
  window.Form().Button(qw::kEndButton)->click();
  // Results() is the window that ending the exercise opens.
  Save(*window.Results(), QDir(out).filePath(name + QStringLiteral("-results.png")));
}

}  // namespace

int main(int argc, char** argv) {
  // The platform is set before QApplication is built, because that is when it takes effect.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpApplication(app, QStringLiteral("window_screenshots"), QStringLiteral(DIGIT_FACE_FILE));
  QApplication::setQuitOnLastWindowClosed(false);
  if (argc < 3) {
    qWarning("usage: window_screenshots <pictures folder> <output folder>");
    return 2;
  }
  // Both folders are made absolute here because Paint changes the current folder before its last
  // save.
  Paint(QDir(QString::fromLocal8Bit(argv[1])).absolutePath(), QDir(QString::fromLocal8Bit(argv[2])).absolutePath(), QStringLiteral("orvalen"));
  return 0;
}
