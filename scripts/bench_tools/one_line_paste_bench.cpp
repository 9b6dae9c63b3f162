// Figures, not a test: a long paste full of line breaks into an answer box, through the one-line rule.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "fake_services.h"
#include "orvalen_profile.h"
#include "question_layout.h"
#include "question_window.h"

namespace {

// Digits with a CR LF in every ten characters: a text the rule has to turn all through.
QString BrokenText(int length) {
  QString text;
  text.reserve(length);
  for (int i = 0; i < length; ++i) text += (i % 10 == 8) ? QChar(u'\r') : (i % 10 == 9) ? QChar(u'\n') : QChar(u'7');
  return text;
}

double PasteMillis(QLineEdit* box, const QString& text) {
  box->clear();
  QGuiApplication::clipboard()->setText(text);
  const auto started = std::chrono::steady_clock::now();
  box->paste();
  const auto took = std::chrono::steady_clock::now() - started;
  if (box->text().contains(QChar(u'\n'))) std::printf("a line break got in\n");
  return std::chrono::duration<double, std::milli>(took).count();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  drill::testing::Rig rig;
  drill::QuestionWindow window(drill::OrvalenProfile(), rig.Services(), QString());
  window.show();
  QApplication::processEvents();
  QLineEdit* box = window.Form().TextBox(drill::qw::kAnswer);
  std::printf("Paste into the answer box, a CR LF in every ten characters, median of 9:\n");
  for (int length : {10'000, 100'000, 1'000'000}) {
    const QString text = BrokenText(length);
    std::vector<double> ms;
    for (int i = 0; i < 9; ++i) ms.push_back(PasteMillis(box, text));
    std::sort(ms.begin(), ms.end());
    std::printf("%9d characters: %.2f ms\n", length, ms[ms.size() / 2]);
  }
  return 0;
}
