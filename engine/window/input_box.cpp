/*
 * Builds the modal prompt dialog: a wrapped plain-text prompt above one entry field kept to a
 * single line, then OK and キャンセル, whose roles accept or reject the dialog. The caller runs it with
 * exec() and then reads the entry through Text().
 */
#include "input_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "one_line_validator.h"

namespace drill {

InputBox::InputBox(QWidget* parent, const QString& prompt, const QString& title) : QDialog(parent) {
  setObjectName(QStringLiteral("InputBox"));
  setWindowTitle(title);
  // These flags leave out the system menu and the close button, so the dialog ends only through
  // its buttons or Escape.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  auto* text = new QLabel(prompt, this);
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  entry_ = new QLineEdit(this);
  entry_->setObjectName(QStringLiteral("InputBoxEntry"));
  // The field carries the prompt as its accessible name, since the label is not tied to it.
  entry_->setAccessibleName(prompt);
  entry_->setMaxLength(std::numeric_limits<int>::max());
  KeepOnOneLine(entry_);  // the date and the ID stand in one row of the record each
  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  auto* cancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  ok->setObjectName(QStringLiteral("InputBoxOK"));
  cancel->setObjectName(QStringLiteral("InputBoxCancel"));
  // As the default button, OK is pressed by Enter in the entry field.
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(entry_);
  layout->addWidget(buttons);
  setMinimumWidth(360);
  entry_->setFocus();
}

QString InputBox::Text() const { return entry_->text(); }

}  // namespace drill
