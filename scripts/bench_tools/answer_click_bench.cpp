// Figures, not a test: the time from a click on "こたえ" to the mark repainted, in process.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "fake_services.h"
#include "orvalen_profile.h"
#include "question_layout.h"
#include "question_window.h"
#include "lazy_media_control.h"
#include "seeded_random.h"
#include "system_clock.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes when the watched widget has painted.
class PaintWatch : public QObject {
 public:
  // Returning false lets the label paint as usual; the filter only notes the time.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted = Clock::now();
    return false;
  }
  Clock::time_point painted{};
};

// Pumps events in slices of at most 5 ms until a paint later than `since` has been noted, then
// returns the microseconds from `since` to that paint.
double WaitForPaint(PaintWatch& watch, Clock::time_point since) {
  while (watch.painted < since) QApplication::processEvents(QEventLoop::AllEvents, 5);
  return std::chrono::duration<double, std::micro>(watch.painted - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  // The platform must be chosen before QApplication is made, since that is when its platform
  // plugin is loaded.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  drill::SystemClock clock;
  drill::SeededRandom random;
  drill::testing::FakeDialogs dialogs;
  dialogs.inputs = {u"12/15", u"bench"};
  drill::LazyMediaControl media;
  drill::QuestionWindow window(drill::OrvalenProfile(), {clock, random, dialogs, media, [] {}}, QString());
  window.show();
  QApplication::processEvents();
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&window, &activate);

  auto* mark = window.Form().Label(drill::qw::kMark);
  auto* box = window.Form().TextBox(drill::qw::kAnswer);
  auto* answer = window.Form().Button(drill::qw::kAnswerButton);
  PaintWatch watch;
  mark->installEventFilter(&watch);
  std::vector<double> micros;
  for (int i = 0; i < 1000; ++i) {
    // The text alternates, so every round changes the box and clears the mark before the click.
    box->setText(i % 2 ? QStringLiteral("99") : QStringLiteral("98"));  // never right: the mark shows "×"
    WaitForPaint(watch, Clock::now());  // the change has cleared the mark
    const auto clicked = Clock::now();
    QTest::mouseClick(answer, Qt::LeftButton);
    micros.push_back(WaitForPaint(watch, clicked));
  }
  // Sorting lets the figures be read by index: with 1,000 values, the median is at index 500 and
  // the 99th percentile at index 990.
  std::sort(micros.begin(), micros.end());
  std::printf("Click on こたえ to the repainted mark (in process, offscreen, real cue through SDL's %s driver), 1,000 clicks:\n",
              qgetenv("SDL_AUDIODRIVER").isEmpty() ? "default" : qgetenv("SDL_AUDIODRIVER").constData());
  std::printf("median %.0f µs, 99th percentile %.0f µs, worst %.0f µs\n", micros[micros.size() / 2],
              micros[micros.size() * 99 / 100], micros.back());
  return 0;
}
