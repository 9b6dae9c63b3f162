#include "notice_box.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "wrap_anywhere_label.h"

namespace drill {
namespace {

// As wide as a message box likes to be, never wider than the screen leaves room for.
int TextWidth(const WrapAnywhereLabel& label, const QString& title, const QScreen* screen) {
  const int screenRoom = screen ? screen->availableGeometry().width() - 160 : 640;
  const int preferred = std::min(480, screenRoom);
  // The whole title stands in the title bar: the box is at least as wide.
  const int forTitle = label.fontMetrics().horizontalAdvance(title) + 48;
  return std::max(120, std::min(std::max(label.NaturalWidth(), forTitle), preferred));
}

// The height the text may take: the screen less the title bar, the OK row and the margins.
int TextRoom(const QScreen* screen) {
  const int screenHeight = screen ? screen->availableGeometry().height() : 480;
  return std::max(60, screenHeight - 200);
}

}  // namespace

std::unique_ptr<QDialog> MakeNotice(QWidget* parent, const QString& title, const QString& text) {
  auto box = std::make_unique<QDialog>(parent);
  box->setObjectName(QStringLiteral("Notice"));
  box->setWindowTitle(title);
  box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  box->setModal(true);

  auto* icon = new QLabel(box.get());
  const QStyle* style = box->style();
  const int iconSize = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
  icon->setPixmap(style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, box.get()).pixmap(iconSize, iconSize));
  icon->setAlignment(Qt::AlignTop);

  // A QMessageBox's label wraps only at word boundaries, so a long path with no blank in it
  // would run past the box's edge: this label breaks it anywhere once a word is too wide.
  auto* label = new WrapAnywhereLabel(text, box.get());
  label->setObjectName(QStringLiteral("NoticeText"));
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const int width = TextWidth(*label, title, screen);
  // The box, its OK among it, stays on the screen: a text too tall for it (a pasted ID of
  // thousands of characters in the path) is drawn shortened in its middle.
  label->FitHeight(width, TextRoom(screen));
  label->setFixedSize(width, label->heightForWidth(width));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box.get());
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);

  auto* layout = new QGridLayout(box.get());
  layout->addWidget(icon, 0, 0, Qt::AlignTop);
  layout->addWidget(label, 0, 1);
  layout->addWidget(buttons, 1, 0, 1, 2);
  layout->setHorizontalSpacing(style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2);
  // The box is as big as its text needs, and stays so.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  return box;
}

}  // namespace drill
