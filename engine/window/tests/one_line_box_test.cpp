// One-line boxes through the real widgets: whatever way a text arrives, its line breaks and
// other control characters become blanks, nothing else changes, and the cursor stays sensible.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <functional>
#include <memory>

#include "drill_table.h"
#include "fake_services.h"
#include "input_box.h"
#include "one_line_validator.h"
#include "orvalen_profile.h"
#include "question_layout.h"
#include "question_window.h"

namespace drill::testing {
namespace {

std::string Shown(const QString& text) {
  std::string out;
  for (QChar ch : text)
    out += ch.unicode() < 0x20 || (ch.unicode() >= 0x7f && ch.unicode() <= 0x9f) || ch.unicode() >= 0x2000
               ? QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toStdString()
               : QString(ch).toStdString();
  return out;
}

// The expected text, worked out independently of the validator: each character in Unicode's
// control class (C0, DEL, C1) or a line/paragraph separator becomes one blank.
QString Blanked(const QString& text) {
  QString out;
  for (QChar ch : text) {
    const bool control = ch.category() == QChar::Other_Control;
    const bool separator = ch.category() == QChar::Separator_Line || ch.category() == QChar::Separator_Paragraph;
    out += (control || separator) ? QChar(u' ') : ch;
  }
  return out;
}

// Every way a text reaches a box: through its API, the clipboard, an input method's commit
// (how a Japanese pupil's typing arrives) and a drop.
struct Route {
  const char* name;
  std::function<void(QLineEdit*, const QString&)> give;
};

void Paste(QLineEdit* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  box->paste();
}

void Commit(QLineEdit* box, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(box, &event);
}

// A drag that enters the box and is dropped at its right end, after any text.
void Drop(QLineEdit* box, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint at(box->width() - 2, box->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &drop);
  ASSERT_TRUE(drop.isAccepted());
}

const std::vector<Route>& Routes() {
  static const std::vector<Route> routes = {
      {"setText", [](QLineEdit* b, const QString& t) { b->setText(t); }},
      {"insert", [](QLineEdit* b, const QString& t) { b->insert(t); }},
      {"paste", Paste},
      {"input method", Commit},
      {"drop", Drop},
  };
  return routes;
}

// The texts a pupil's paste may carry; each with at least one character to turn.
const std::vector<QString>& Texts() {
  static const std::vector<QString> texts = {
      QStringLiteral("8/1\r\n\"x\",9"),
      QStringLiteral("ab\x01" "cd\x1f" "e\tf\x7fg"),
      QString::fromUtf16(u"ゆう\u0085と\u2028ID\u2029 \u009f"),
      QStringLiteral("\n"),
      QString(QChar(u'\0')) + QStringLiteral("12"),
  };
  return texts;
}

// Two kinds of one-line box the window layer makes: the prompts' entry and an answer box.
struct Boxes {
  InputBox prompt{nullptr, QStringLiteral("prompt"), QStringLiteral("title")};
  Rig rig;
  QuestionWindow window{OrvalenProfile(), rig.Services(), QString()};

  Boxes() {
    prompt.show();
    window.show();  // not activated: the exercise does not start
    QApplication::processEvents();
  }
  std::vector<std::pair<const char*, QLineEdit*>> All() {
    return {{"the input box", prompt.findChild<QLineEdit*>(QStringLiteral("InputBoxEntry"))},
            {"the answer box", window.Form().TextBox(qw::kAnswer)}};
  }
};

TEST(OneLineBox, EveryRouteTurnsBreaksAndControlsIntoBlanks) {
  Boxes boxes;
  for (auto [boxName, box] : boxes.All()) {
    ASSERT_NE(box, nullptr) << boxName;
    for (const Route& route : Routes()) {
      for (const QString& text : Texts()) {
        box->clear();
        route.give(box, text);
        EXPECT_EQ(Shown(box->text()), Shown(Blanked(text))) << boxName << " by " << route.name;
        ASSERT_NE(Blanked(text), text) << "a case with nothing to turn";
        EXPECT_EQ(box->cursorPosition(), text.size()) << boxName << " by " << route.name;
      }
    }
  }
}

TEST(OneLineBox, TheInputBoxHandsOnTheBlankedText) {
  InputBox prompt(nullptr, QStringLiteral("prompt"), QStringLiteral("title"));
  auto* entry = prompt.findChild<QLineEdit*>(QStringLiteral("InputBoxEntry"));
  ASSERT_NE(entry, nullptr);
  Paste(entry, QStringLiteral("hana\r\nko"));
  EXPECT_EQ(prompt.Text(), QStringLiteral("hana  ko"));
}

TEST(OneLineBox, APasteInTheMiddleKeepsTheRestAndLeavesTheCursorAfterIt) {
  Boxes boxes;
  for (auto [boxName, box] : boxes.All()) {
    box->setText(QStringLiteral("12\t34"));  // a control already there is a blank too
    box->setCursorPosition(2);
    Paste(box, QStringLiteral("a\nb"));
    EXPECT_EQ(box->text(), QStringLiteral("12a b 34")) << boxName;
    EXPECT_EQ(box->cursorPosition(), 5) << boxName;
  }
}

TEST(OneLineBox, TheAnswerBoxReportsOneChangeWithTheBlankedText) {
  Boxes boxes;
  QLineEdit* box = boxes.window.Form().TextBox(qw::kAnswer);
  QSignalSpy changes(box, &QLineEdit::textChanged);
  Paste(box, QStringLiteral("5\r\n"));
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes.front().front().toString(), QStringLiteral("5  "));
}

TEST(OneLineBox, PrintableTextPassesUnchanged) {
  Boxes boxes;
  const QString text = QString::fromUtf16(u"ta/ro\\C:hana 😀𠮷€８ \u00a0\u00ad\u200b\u3000");
  for (auto [boxName, box] : boxes.All()) {
    Paste(box, text);
    EXPECT_EQ(box->text(), text) << boxName;
  }
}

// Every answer box of every drill, the two-box drills' quotient and remainder included.
class EveryDrillsBoxes : public ::testing::TestWithParam<DrillEntry> {};

TEST_P(EveryDrillsBoxes, AreOneLineBoxes) {
  Rig rig;
  QuestionWindow window(GetParam().profile(), rig.Services(), QString());
  const auto boxes = window.findChildren<QLineEdit*>();
  ASSERT_FALSE(boxes.empty());
  for (QLineEdit* box : boxes) {
    box->setText(QStringLiteral("1\n2\r3"));
    EXPECT_EQ(box->text(), QStringLiteral("1 2 3")) << box->objectName().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Drills, EveryDrillsBoxes, ::testing::ValuesIn(AllDrills()),
                         [](const auto& info) { return std::string(info.param.name); });

// The rule itself over every UTF-16 code unit: exactly the control class and the two separators.
TEST(OneLineBox, TheRuleIsExactlyTheControlClassAndTheSeparators) {
  int turned = 0;
  for (char32_t u = 0; u <= 0xFFFF; ++u) {
    const QChar ch(static_cast<char16_t>(u));
    const bool expected = Blanked(QString(ch)) != QString(ch);
    ASSERT_EQ(BreaksOneLine(ch), expected) << std::hex << static_cast<unsigned>(u);
    turned += expected ? 1 : 0;
  }
  EXPECT_EQ(turned, 65 + 2);  // 0-1F, 7F-9F, U+2028, U+2029
}

}  // namespace
}  // namespace drill::testing
