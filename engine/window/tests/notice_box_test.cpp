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

namespace drill::testing {
namespace {

struct Case {
  const char* name;
  QString id;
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

  const QLabel* label = nullptr;
  for (const QLabel* l : box->findChildren<QLabel*>())
    if (l->isVisible() && Shown(l).contains(QStringLiteral("Forvalen"))) label = l;
  ASSERT_NE(label, nullptr) << "no label shows the path";
  EXPECT_EQ(Shown(label), text) << "the label shows another text";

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
  for (const QString& paragraph : text.split(QLatin1Char('\n')))
    needed += metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWrapAnywhere, paragraph).height();
  EXPECT_GE(room.height(), needed) << "the label is " << room.width() << "x" << room.height()
                                   << "; the text needs a height of " << needed;
  // And no line of it is wider than the label.
  EXPECT_LE(metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWrapAnywhere, text).width(),
            room.width());

  // The title shows whole in the title bar, and OK ends the box.
  EXPECT_EQ(box->windowTitle(), title);
  EXPECT_GE(box->width(), QFontMetrics(box->font()).horizontalAdvance(title));
  QPushButton* ok = nullptr;
  for (QPushButton* b : box->findChildren<QPushButton*>())
    if (b->isVisible()) ok = b;
  ASSERT_NE(ok, nullptr);
  ok->click();
  EXPECT_FALSE(box->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ids, NoticeBox,
                         ::testing::Values(Case{"short", QStringLiteral("12")},
                                           Case{"latin300", QStringLiteral("abc123xyz").repeated(34).left(300)},
                                           Case{"kanji300", QString(300, QChar(u'日'))},
                                           Case{"blanks", QStringLiteral("ta ro ").repeated(50)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drill::testing
