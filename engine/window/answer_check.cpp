// "こたえ": the verdict, its cue and mark, the buttons, and the problem's record.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "drill_cues.h"
#include "question_texts.h"
#include "question_window.h"

namespace drill {
void QuestionWindow::AnswerClicked() {
  // "こたえ" is enabled only while a problem is up; a stray click at another time is ignored.
  if (fields_.n < 1 || fields_.n > kProblemsPerExercise) return;
  const std::vector<std::u16string> answers = Answers();
  if (set_->CheckAnswer(answers))
    ShowRight();
  else
    ShowWrong();
}

void QuestionWindow::ShowRight() {
  PlayCue(services_.media, kRightAnswerCue);
  if (fields_.n >= kProblemsPerExercise) {
    mark_->hide();  // caption and colour stay as they are
    reward_->show();
  } else {
    SetMarkColour(kBlue);
    mark_->setText(QString::fromUtf16(texts::kRightMark));
  }
  answerButton_->setEnabled(false);
  nextButton_->setEnabled(true);
  fields_.mytt.at(fields_.n) = ElapsedSeconds(fields_.mytime, services_.clock.Now());
  fields_.mym.at(fields_.n) = set_->ProblemText();
  if (profile_.boxes == 1) boxes_.front()->setFocus();
}

void QuestionWindow::ShowWrong() {
  PlayCue(services_.media, kWrongAnswerCue);
  SetMarkColour(kRed);
  mark_->setText(QString::fromUtf16(texts::kWrongMark));
  nextButton_->setEnabled(false);
  answerButton_->setEnabled(true);
  // The count stops at its 16-bit limit rather than turning negative.
  std::int16_t& tries = fields_.mygotou.at(fields_.n);
  if (tries < std::numeric_limits<std::int16_t>::max()) ++tries;
  if (profile_.boxes == 1) boxes_.front()->setFocus();
}

}  // namespace drill
