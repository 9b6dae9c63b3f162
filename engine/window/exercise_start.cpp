// The exercise's start on the question window's first activation.
#include <QPushButton>

#include "question_texts.h"
#include "question_window.h"

namespace drill {

void QuestionWindow::Start() {
  started_ = true;
  // Taken as typed, without checks; cancel gives the empty text.
  fields_.mydate = services_.dialogs.InputBox(this, texts::kDatePrompt, texts::kDateTitle);
  fields_.myid = services_.dialogs.InputBox(this, texts::kIdPrompt, texts::kIdTitle);
  services_.random.Reseed(services_.clock.Now());
  nextButton_->setEnabled(false);
  fields_.n = 1;
  ShowCounter();
  // The first problem is compared with nothing: it is shown as drawn.
  ShowProblem(set_->NewProblem(services_.random, true));
  fields_.mytime = services_.clock.Now();
}

}  // namespace drill
