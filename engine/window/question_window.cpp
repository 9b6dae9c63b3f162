#include "question_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "number_text.h"
#include "question_layout.h"
#include "question_texts.h"
#include "results_window.h"

namespace drill {

QuestionWindow::QuestionWindow(const DrillProfile& profile, DrillServices services, const QString& pictureDir)
    : profile_(profile),
      services_(std::move(services)),
      set_(profile_.problemset()),
      form_(this, QuestionLayout(profile_), pictureDir),
      pictureDir_(pictureDir) {
  setObjectName(QStringLiteral("Form1"));
  PlaceWindow(this, QuestionLayout(profile_));
  problem_[0] = form_.Label(qw::kFirst);
  problem_[1] = form_.Label(qw::kOperator);
  problem_[2] = form_.Label(qw::kSecond);
  mark_ = form_.Label(qw::kMark);
  counter_ = form_.Label(qw::kCounter);
  reward_ = form_.Widget(qw::kReward);
  answerButton_ = form_.Button(qw::kAnswerButton);
  nextButton_ = form_.Button(qw::kNextButton);
  endButton_ = form_.Button(qw::kEndButton);
  if (profile_.boxes == 2)
    boxes_ = {form_.TextBox(qw::kQuotient), form_.TextBox(qw::kRemainder)};
  else
    boxes_ = {form_.TextBox(qw::kAnswer)};

  connect(answerButton_, &QPushButton::clicked, this, &QuestionWindow::AnswerClicked);
  connect(nextButton_, &QPushButton::clicked, this, &QuestionWindow::NextClicked);
  connect(endButton_, &QPushButton::clicked, this, &QuestionWindow::EndClicked);
  for (QLineEdit* box : boxes_) connect(box, &QLineEdit::textChanged, this, &QuestionWindow::ClearMark);
  // The first control of the Tab order holds the focus when the window opens.
  boxes_.front()->setFocus();
}

QuestionWindow::~QuestionWindow() = default;

bool QuestionWindow::event(QEvent* e) {
  const bool handled = QWidget::event(e);
  // Only the first activation after the window is shown starts the exercise; the guard
  // is set before the prompts, whose closing re-activates the window.
  if (e->type() == QEvent::WindowActivate && isVisible() && !started_) Start();
  return handled;
}

void QuestionWindow::closeEvent(QCloseEvent* e) {
  if (closing_ || !started_) {
    // The program's own close at the end; or a window whose exercise never began,
    // which has nothing to record.
    e->accept();
    if (!closing_ && services_.endProgram) services_.endProgram();
    return;
  }
  // A request from outside (the window manager, Alt+F4) is "おわり": the window stays
  // open unless the end is confirmed. It runs once this event has been refused, so the
  // end can close the window itself.
  e->ignore();
  QMetaObject::invokeMethod(this, &QuestionWindow::EndClicked, Qt::QueuedConnection);
}

void QuestionWindow::ClearMark() { mark_->clear(); }

void QuestionWindow::SetMarkColour(Rgb colour) {
  QPalette pal = mark_->palette();
  pal.setColor(QPalette::WindowText, QColor(colour.r, colour.g, colour.b));
  mark_->setPalette(pal);
}

void QuestionWindow::ShowCounter() {
  if (fields_.n > kProblemsPerExercise)
    counter_->clear();
  else
    counter_->setText(QString::fromStdU16String(texts::kCounterOpen + SignedText(fields_.n) + texts::kCounterClose));
}

void QuestionWindow::ShowProblem(const ProblemBoxes& boxes) {
  problem_[0]->setText(QString::fromStdU16String(boxes.first));
  problem_[1]->setText(QString::fromStdU16String(boxes.op));
  problem_[2]->setText(QString::fromStdU16String(boxes.second));
}

std::vector<std::u16string> QuestionWindow::Answers() const {
  std::vector<std::u16string> answers;
  for (const QLineEdit* box : boxes_) answers.push_back(box->text().toStdU16String());
  return answers;
}

}  // namespace drill
