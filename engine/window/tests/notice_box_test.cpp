// The teacher's notice shows its whole text inside the box and the box on the screen, however
// long the file path it names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextDocumentFragment>
#include <memory>

#include "notice_box.h"
#include "question_texts.h"
#include "wrap_anywhere_label.h"

namespace drill::testing {
namespace {

struct Case {
  const char* name;
  QString id;
  bool shortened;  // too tall for the screen: drawn with the path's middle left out
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

QString NoticeText(const QString& id) {
  return QString::fromUtf16(texts::kNotSaved) + QLatin1Char('\n') +
         QStringLiteral("/tmp/drill-bad-k2Jx9q/run/rirekidata/Forvalen") + id + QStringLiteral(".txt");
}

// What a label shows, as plain text.
QString Shown(const QLabel* label) {
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
  return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

class NoticeBox : public ::testing::TestWithParam<Case> {};

TEST_P(NoticeBox, ShowsTheWholeTextInsideTheBoxAndTheBoxOnTheScreen) {
  const QString title = QStringLiteral("「１けたのたしざん・ひきざん」");
  const QString text = NoticeText(GetParam().id);
  std::unique_ptr<QDialog> box = MakeNotice(nullptr, title, text);
  box->show();
  QApplication::processEvents();

  const WrapAnywhereLabel* label = nullptr;
  for (const WrapAnywhereLabel* l : box->findChildren<WrapAnywhereLabel*>())
    if (l->isVisible() && Shown(l).contains(QStringLiteral("Forvalen"))) label = l;
  ASSERT_NE(label, nullptr) << "no label holds the path";
  // Assistive tools read the whole text, however it is drawn.
  EXPECT_EQ(Shown(label), text) << "the label holds another text";
  const QString drawn = label->Drawn();
  if (GetParam().shortened) {
    // Both ends of the path stay: where it lies and which file it is.
    const QString path = text.section(QLatin1Char('\n'), 1);
    EXPECT_TRUE(drawn.startsWith(QString::fromUtf16(texts::kNotSaved) + QStringLiteral("\n/tmp/drill-bad-k2Jx9q/run/")))
        << drawn.left(120).toStdString();
    EXPECT_TRUE(drawn.endsWith(path.right(16))) << drawn.right(40).toStdString();
    EXPECT_TRUE(drawn.contains(QChar(0x2026)));
    EXPECT_LT(drawn.size(), text.size());
    EXPECT_TRUE(drawn.isValidUtf16()) << "a character cut in two";
  } else {
    EXPECT_EQ(drawn, text) << "a text that fits is drawn whole";
  }

  // The box on the screen, the label inside the box.
  const QRect screen = box->screen()->availableGeometry();
  EXPECT_LE(box->width(), screen.width());
  EXPECT_LE(box->height(), screen.height());
  const QRect inBox(label->mapTo(box.get(), QPoint(0, 0)), label->size());
  EXPECT_TRUE(box->rect().contains(inBox)) << "label at " << inBox.x() << "," << inBox.y() << " " << inBox.width()
                                           << "x" << inBox.height() << " in a box of " << box->width() << "x"
                                           << box->height();

  // However the text is wrapped, it needs at least the lines that breaking anywhere gives:
  // the label must be that tall, line by line, at its width.
  const QRect room = label->contentsRect();
  ASSERT_GT(room.width(), 0);
  const QFontMetrics metrics(label->font());
  int needed = 0;
  for (const QString& paragraph : drawn.split(QLatin1Char('\n')))
    needed += metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWrapAnywhere, paragraph).height();
  EXPECT_GE(room.height(), needed) << "the label is " << room.width() << "x" << room.height()
                                   << "; the text needs a height of " << needed;
  // And no line of it is wider than the label.
  EXPECT_LE(metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWrapAnywhere, drawn).width(),
            room.width());

  // The title shows whole in the title bar, and OK ends the box.
  EXPECT_EQ(box->windowTitle(), title);
  EXPECT_GE(box->width(), QFontMetrics(box->font()).horizontalAdvance(title));
  QPushButton* ok = nullptr;
  for (QPushButton* b : box->findChildren<QPushButton*>())
    if (b->isVisible()) ok = b;
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(box->rect().contains(QRect(ok->mapTo(box.get(), QPoint(0, 0)), ok->size()))) << "OK outside the box";
  ok->click();
  EXPECT_FALSE(box->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ids, NoticeBox,
                         ::testing::Values(Case{"short", QStringLiteral("12"), false},
                                           Case{"latin300", QStringLiteral("abc123xyz").repeated(34).left(300), false},
                                           Case{"kanji300", QString(300, QChar(u'日')), false},
                                           Case{"blanks", QStringLiteral("ta ro ").repeated(50), false},
                                           Case{"latin20000", QStringLiteral("abc123xyz").repeated(2223).left(20000), true},
                                           Case{"emoji20000", QStringLiteral("ゆ😀").repeated(6667), true},
                                           Case{"latin1000000", QString(1000000, QLatin1Char('a')), true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drill::testing
