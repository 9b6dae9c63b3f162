// The results window Form2: the exercise's problems, times and wrong tries, and "おわり".
#pragma once

#include <QWidget>
#include <functional>

#include "dialogs.h"
#include "drill_profile.h"
#include "form_builder.h"
#include "results_cells.h"

namespace drill {

class ResultsWindow : public QWidget {
  Q_OBJECT
 public:
  // Created hidden at the profile's results place; `endProgram` runs after its "おわり"
  // has been answered Yes and the window has closed.
  ResultsWindow(const DrillProfile& profile, Dialogs& dialogs, std::function<void()> endProgram,
                const QString& pictureDir = PictureFolder());

  // Copies the texts into the cells and the ID and date labels.
  void Fill(const ResultsCells& cells);
  const BuiltForm& Form() const { return form_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void EndClicked();

  std::u16string msgtitle_;
  Dialogs& dialogs_;
  std::function<void()> endProgram_;
  BuiltForm form_;
  bool asking_ = false;
  bool closing_ = false;
};

}  // namespace drill
