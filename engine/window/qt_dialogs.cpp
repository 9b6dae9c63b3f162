#include "qt_dialogs.h"

#include <QMessageBox>

#include "input_box.h"
#include "qt_text.h"

namespace drill {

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
  return box.exec() == QMessageBox::Yes;
}

void QtDialogs::Notify(QWidget* parent, const std::u16string& title, const std::u16string& text) {
  QMessageBox box(QMessageBox::Warning, ToQ(title), ToQ(text), QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("Notice"));
  box.exec();
}

}  // namespace drill
