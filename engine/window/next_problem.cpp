// "つぎへ": the next problem, drawn again while it repeats an earlier one; after twenty, "終".
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "drill_cues.h"
#include "question_texts.h"
#include "question_window.h"

namespace drill {
void QuestionWindow::NextClicked() {
  // "つぎへ" is enabled only after a right answer to a problem that is up.
  if (fields_.n < 1 || fields_.n > kProblemsPerExercise) return;
  PlayCue(services_.media, kNextProblemCue);
  answerButton_->setEnabled(true);
  nextButton_->setEnabled(false);
  for (QLabel* box : problem_) box->clear();
  for (QLineEdit* box : boxes_) box->clear();
  mark_->clear();
  mark_->show();
  reward_->hide();
  if (fields_.n >= kProblemsPerExercise) {
    fields_.n = static_cast<std::int16_t>(fields_.n + 1);
    answerButton_->setEnabled(false);
    nextButton_->setEnabled(false);
    SetMarkColour(kBlue);
    mark_->setText(QString::fromUtf16(texts::kOverMark));
  } else {
    fields_.n = static_cast<std::int16_t>(fields_.n + 1);
    fields_.mytime = services_.clock.Now();
  }
  ShowCounter();
  if (fields_.n <= kProblemsPerExercise) DrawNextProblem();
  // Disabling the focused "つぎへ" would hand the focus on along the Tab order; it is set
  // here so it lands in the answer box however the button was pressed.
  boxes_.front()->setFocus();
}

void QuestionWindow::DrawNextProblem() {
  ProblemBoxes drawn;
  bool repeats = true;
  while (repeats) {
    services_.random.Reseed(services_.clock.Now());
    drawn = set_->NewProblem(services_.random, false);
    repeats = false;
    if (!profile_.norepeat) break;
    const std::int16_t bound = static_cast<std::int16_t>(fields_.n - 1);
    const std::u16string text = set_->ProblemText();
    for (fields_.i = 1; fields_.i <= bound; ++fields_.i) {
      if (text == fields_.mym.at(fields_.i)) {
        repeats = true;
        break;
      }
    }
  }
  // Only the accepted draw is ever shown.
  ShowProblem(drawn);
}

}  // namespace drill
