// Builds a window's controls from its layout table: one real widget per control, named as the table names it.
#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <string>

#include "form_layout.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace drill {

class BuiltForm {
 public:
  // Creates the controls of `table` as children of `window`, in table order, and sets the
  // window's font (where the table gives one), Tab order and focus rules. Pictures are read
  // from `pictureDir`; figures are drawn under the other controls.
  BuiltForm(QWidget* window, const FormSpec& table, const QString& pictureDir);

  QWidget* Widget(const std::string& name) const;
  QLabel* Label(const std::string& name) const;
  QLineEdit* TextBox(const std::string& name) const;
  QPushButton* Button(const std::string& name) const;

 private:
  std::map<std::string, QWidget*> widgets_;
};

// Places a top-level window without a control box: a title bar with the caption and no
// system menu, close, minimise or maximise button; its client area at the table's place.
void PlaceWindow(QWidget* window, const FormSpec& table);

// The folder the programs' pictures are installed in, beside the program file.
QString PictureFolder();

}  // namespace drill
