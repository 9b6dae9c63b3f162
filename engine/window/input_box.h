// The input box: a prompt, one entry field, "OK" and "キャンセル".
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace drill {

class InputBox : public QDialog {
  Q_OBJECT
 public:
  InputBox(QWidget* parent, const QString& prompt, const QString& title);
  QString Text() const;

 private:
  QLineEdit* entry_;
};

}  // namespace drill
