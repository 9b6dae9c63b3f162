// The question window Form1: one exercise of twenty problems over a drill's profile.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "drill_profile.h"
#include "drill_services.h"
#include "exercise_fields.h"
#include "form_builder.h"
#include "problem_set.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace drill {

class ResultsWindow;

class QuestionWindow : public QWidget {
  Q_OBJECT
 public:
  // Builds the window in its design state at the layout's place; the exercise starts on the
  // window's first activation after it is shown.
  QuestionWindow(const DrillProfile& profile, DrillServices services, const QString& pictureDir = PictureFolder());
  ~QuestionWindow() override;

  const ExerciseFields& Fields() const { return fields_; }
  const BuiltForm& Form() const { return form_; }
  // The results window, once the end has created it.
  ResultsWindow* Results() const { return results_.get(); }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // The handlers, in the order an exercise meets them; each lives in a file of its own.
  void Start();         // first activation: prompts, first problem
  void AnswerClicked();  // "こたえ"
  void NextClicked();    // "つぎへ"
  void EndClicked();     // "おわり", and a close request from outside
  void ClearMark();      // a change of any answer box

  void ShowRight();
  void ShowWrong();
  void DrawNextProblem();
  void ShowCounter();
  void ShowProblem(const ProblemBoxes& boxes);
  void SetMarkColour(Rgb colour);
  void FinishExercise();
  std::vector<std::u16string> Answers() const;

  const DrillProfile profile_;
  DrillServices services_;
  std::unique_ptr<ProblemSet> set_;
  ExerciseFields fields_;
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

  bool started_ = false;  // the start runs once, on the first activation
  bool ending_ = false;   // an end question is open or the end is under way
  bool closing_ = false;  // the program itself closes the window
  std::unique_ptr<ResultsWindow> results_;
};

}  // namespace drill
