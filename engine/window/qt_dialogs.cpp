#include "qt_dialogs.h"

#include <QMessageBox>

#include "input_box.h"
#include "notice_box.h"
#include "qt_text.h"

namespace drill {
namespace {

// A message box as narrow as its text would cut a drill's long title short in the title
// bar; it is widened to show the whole title, and offers no close box beside Yes and No.
void FitTitle(QMessageBox& box) {
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // QMessageBox sizes itself to its text; a minimum width on its text label is the one
  // handle it offers. (Adding items to its internal layout corrupted memory at exit.)
  const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 48;
  box.setStyleSheet(QStringLiteral("QLabel { min-width: %1px; }").arg(width));
}

}  // namespace

std::u16string QtDialogs::InputBox(QWidget* parent, const std::u16string& prompt, const std::u16string& title) {
  drill::InputBox box(parent, ToQ(prompt), ToQ(title));
  return box.exec() == QDialog::Accepted ? FromQ(box.Text()) : std::u16string();
}

bool QtDialogs::ConfirmEnd(QWidget* parent, const std::u16string& title) {
  QMessageBox box(QMessageBox::NoIcon, ToQ(title), QString::fromUtf16(kEndQuestion), QMessageBox::Yes | QMessageBox::No,
                  parent);
  box.setObjectName(QStringLiteral("ConfirmEnd"));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  FitTitle(box);
  return box.exec() == QMessageBox::Yes;
}

void QtDialogs::Notify(QWidget* parent, const std::u16string& title, const std::u16string& text) {
  MakeNotice(parent, ToQ(title), ToQ(text))->exec();
}

}  // namespace drill
