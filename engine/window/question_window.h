// The question window Form1: the screen of one exercise, which it carries out as the exercise says.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "drill_profile.h"
#include "drill_services.h"
#include "exercise.h"
#include "exercise_view.h"
#include "form_builder.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace drill {

class ResultsWindow;

class QuestionWindow : public QWidget, private ExerciseView {
  Q_OBJECT
 public:
  // Builds the window in its design state at the layout's place; the exercise starts on the
  // window's first activation after it is shown.
  QuestionWindow(const DrillProfile& profile, DrillServices services, const QString& pictureDir = PictureFolder());
  ~QuestionWindow() override;

  const ExerciseFields& Fields() const { return exercise_.Fields(); }
  const BuiltForm& Form() const { return form_; }
  // The results window, once the end has created it.
  ResultsWindow* Results() const { return results_.get(); }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // The exercise's side of the screen.
  void Carry(const Effect& effect) override;
  std::u16string Ask(Prompt prompt) override;
  bool ConfirmEnd() override;

  void AnswerClicked();
  void SaveHistory(const HistoryRecord& record);
  void ShowMark(const effect::ShowMark& mark);

  const DrillProfile profile_;
  DrillServices services_;
  BuiltForm form_;
  QLabel* problem_[3];
  QLabel* mark_;
  QLabel* counter_;
  QWidget* reward_;
  QPushButton* answerButton_;
  QPushButton* nextButton_;
  QPushButton* endButton_;
  std::vector<QLineEdit*> boxes_;  // Text1, or the quotient and remainder boxes
  QString pictureDir_;
  Exercise exercise_;

  bool closing_ = false;  // the program itself closes the window
  std::unique_ptr<ResultsWindow> results_;
};

}  // namespace drill
