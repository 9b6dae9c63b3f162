#include "question_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "drill_cues.h"
#include "question_layout.h"
#include "question_texts.h"
#include "results_window.h"

namespace drill {
namespace {

const Cue& CueOf(CueName name) {
  switch (name) {
    case CueName::RightAnswer:
      return kRightAnswerCue;
    case CueName::WrongAnswer:
      return kWrongAnswerCue;
    case CueName::NextProblem:
      return kNextProblemCue;
    case CueName::EndAsked:
      break;
  }
  return kEndAskedCue;
}

// The file named so that a teacher can find it: the whole path, as the system writes paths.
// A current folder that can no longer be named (deleted under the running drill, even if one
// of its name was made again) leaves the path as it was tried, relative to it.
QString FullPath(const std::u16string& relative) {
  const QString tried = QString::fromStdU16String(relative);
  const QString here = QDir::currentPath();
  if (here.isEmpty()) return QDir::toNativeSeparators(tried);
  return QDir::toNativeSeparators(QDir(here).absoluteFilePath(tried));
}

// One handler per kind of effect.
template <typename... Handlers>
struct EachEffect : Handlers... {
  using Handlers::operator()...;
};
template <typename... Handlers>
EachEffect(Handlers...) -> EachEffect<Handlers...>;

}  // namespace

QuestionWindow::QuestionWindow(const DrillProfile& profile, DrillServices services, const QString& pictureDir)
    : profile_(profile),
      services_(std::move(services)),
      form_(this, QuestionLayout(profile_), pictureDir),
      pictureDir_(pictureDir),
      exercise_(profile_, services_.clock, services_.random, *this) {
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
  connect(nextButton_, &QPushButton::clicked, this, [this] { exercise_.Next(); });
  connect(endButton_, &QPushButton::clicked, this, [this] { exercise_.End(); });
  for (QLineEdit* box : boxes_) connect(box, &QLineEdit::textChanged, this, [this] { exercise_.TextChanged(); });
  // The first control of the Tab order holds the focus when the window opens.
  boxes_.front()->setFocus();
}

QuestionWindow::~QuestionWindow() = default;

bool QuestionWindow::event(QEvent* e) {
  const bool handled = QWidget::event(e);
  // Only the first activation after the window is shown starts the exercise; later ones
  // (the prompts closing among them) find it started.
  if (e->type() == QEvent::WindowActivate && isVisible()) exercise_.Start();
  return handled;
}

void QuestionWindow::closeEvent(QCloseEvent* e) {
  if (closing_ || !exercise_.Started()) {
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
  QMetaObject::invokeMethod(this, [this] { exercise_.End(); }, Qt::QueuedConnection);
}

void QuestionWindow::AnswerClicked() {
  std::vector<std::u16string> typed;
  for (const QLineEdit* box : boxes_) typed.push_back(box->text().toStdU16String());
  exercise_.Answer(typed);
}

std::u16string QuestionWindow::Ask(Prompt prompt) {
  if (prompt == Prompt::Date) return services_.dialogs.InputBox(this, texts::kDatePrompt, texts::kDateTitle);
  return services_.dialogs.InputBox(this, texts::kIdPrompt, texts::kIdTitle);
}

bool QuestionWindow::ConfirmEnd() { return services_.dialogs.ConfirmEnd(this, profile_.msgtitle); }

void QuestionWindow::Carry(const Effect& effect) {
  std::visit(
      EachEffect{
          [this](const effect::PlayCue& e) { PlayCue(services_.media, CueOf(e.cue)); },
          [this](const effect::ShowMark& e) { ShowMark(e); },
          [this](const effect::ClearMark&) { mark_->clear(); },
          [this](const effect::MarkShown& e) { mark_->setVisible(e.shown); },
          [this](const effect::RewardShown& e) { reward_->setVisible(e.shown); },
          [this](const effect::AnswerButton& e) { answerButton_->setEnabled(e.enabled); },
          [this](const effect::NextButton& e) { nextButton_->setEnabled(e.enabled); },
          [this](const effect::ShowCounter& e) { counter_->setText(QString::fromStdU16String(e.text)); },
          [this](const effect::ShowProblem& e) {
            problem_[0]->setText(QString::fromStdU16String(e.boxes.first));
            problem_[1]->setText(QString::fromStdU16String(e.boxes.op));
            problem_[2]->setText(QString::fromStdU16String(e.boxes.second));
          },
          [this](const effect::ClearAnswers&) {
            for (QLineEdit* box : boxes_) box->clear();
          },
          [](const effect::Recorded&) {},  // the record is the exercise's own
          [this](const effect::FocusFirstBox&) { boxes_.front()->setFocus(); },
          [this](const effect::WriteHistory& e) { SaveHistory(e.record); },
          [this](const effect::FillResults& e) {
            results_ = std::make_unique<ResultsWindow>(profile_, services_.dialogs, services_.endProgram, pictureDir_);
            results_->Fill(e.cells);
          },
          [this](const effect::CloseQuestions&) {
            closing_ = true;
            close();
          },
          [this](const effect::ShowResults&) { results_->show(); },
      },
      effect);
}

void QuestionWindow::ShowMark(const effect::ShowMark& mark) {
  QPalette pal = mark_->palette();
  pal.setColor(QPalette::WindowText, QColor(mark.colour.r, mark.colour.g, mark.colour.b));
  mark_->setPalette(pal);
  mark_->setText(QString::fromStdU16String(mark.text));
}

void QuestionWindow::SaveHistory(const HistoryRecord& record) {
  const HistoryResult written = WriteHistoryRecord(record);
  if (written.outcome == HistoryOutcome::Failed) {
    // The pupil's work is still shown; the teacher learns that its record is missing.
    const QString text = QString::fromUtf16(texts::kNotSaved) + QLatin1Char('\n') + FullPath(written.path);
    services_.dialogs.Notify(this, profile_.msgtitle, text.toStdU16String());
  }
}

}  // namespace drill
