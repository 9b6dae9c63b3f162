#include "exercise.h"

#include <limits>

#include "exercise_texts.h"
#include "number_text.h"
#include "results_cells.h"

namespace drill {

Exercise::Exercise(const DrillProfile& profile, Clock& clock, RandomSource& random, ExerciseView& view)
    : clock_(clock),
      random_(random),
      view_(view),
      boxes_(profile.boxes),
      norepeat_(profile.norepeat),
      prefix_(profile.prefix),
      set_(profile.problemset()) {}

void Exercise::Start() {
  if (phase_ != Phase::NotStarted) return;
  // Set before the prompts: their closing activates the window again.
  phase_ = Phase::Prompting;
  // Taken as typed, without checks; cancel gives the empty text.
  fields_.mydate = view_.Ask(Prompt::Date);
  fields_.myid = view_.Ask(Prompt::Id);
  random_.Reseed(clock_.TimeOfDay());
  Tell(effect::NextButton{false});
  fields_.n = 1;
  Tell(effect::ShowCounter{CounterText()});
  // The first problem is compared with nothing: it is shown as drawn.
  Tell(effect::ShowProblem{set_->NewProblem(random_, true)});
  // Problem 1's time runs from the end of the start, after both prompts.
  fields_.mytime = clock_.Steady();
  phase_ = Phase::Answering;
}

void Exercise::Answer(std::span<const std::u16string> typed) {
  // "こたえ" is enabled only while a problem waits for its right answer.
  if (phase_ != Phase::Answering || asking_) return;
  if (set_->CheckAnswer(typed))
    Right();
  else
    Wrong();
}

void Exercise::Right() {
  phase_ = Phase::Answered;
  Tell(effect::PlayCue{CueName::RightAnswer});
  if (fields_.n >= kProblemsPerExercise) {
    // The mark keeps its caption and colour while hidden.
    Tell(effect::MarkShown{false});
    Tell(effect::RewardShown{true});
  } else {
    Tell(effect::ShowMark{texts::kRightMark, texts::kRightColour});
  }
  Tell(effect::AnswerButton{false});
  Tell(effect::NextButton{true});
  // Counted from the moment the problem was put up, through all its wrong tries.
  fields_.mytt.at(fields_.n) = ElapsedSeconds(fields_.mytime, clock_.Steady());
  fields_.mym.at(fields_.n) = set_->ProblemText();
  Tell(effect::Recorded{fields_.n});
  if (boxes_ == 1) Tell(effect::FocusFirstBox{});
}

void Exercise::Wrong() {
  Tell(effect::PlayCue{CueName::WrongAnswer});
  Tell(effect::ShowMark{texts::kWrongMark, texts::kWrongColour});
  Tell(effect::NextButton{false});
  Tell(effect::AnswerButton{true});
  // The count stops at its 16-bit limit rather than turning negative.
  std::int16_t& tries = fields_.mygotou.at(fields_.n);
  if (tries < std::numeric_limits<std::int16_t>::max()) ++tries;
  Tell(effect::Recorded{fields_.n});
  if (boxes_ == 1) Tell(effect::FocusFirstBox{});
}

void Exercise::TextChanged() { Tell(effect::ClearMark{}); }

void Exercise::Next() {
  // "つぎへ" is enabled only after a right answer.
  if (phase_ != Phase::Answered || asking_) return;
  const bool last = fields_.n >= kProblemsPerExercise;
  phase_ = last ? Phase::Over : Phase::Answering;
  Tell(effect::PlayCue{CueName::NextProblem});
  Tell(effect::AnswerButton{true});
  Tell(effect::NextButton{false});
  Tell(effect::ShowProblem{});
  Tell(effect::ClearAnswers{});
  Tell(effect::ClearMark{});
  Tell(effect::MarkShown{true});
  Tell(effect::RewardShown{false});
  fields_.n = static_cast<std::int16_t>(fields_.n + 1);
  if (last) {
    Tell(effect::AnswerButton{false});
    Tell(effect::NextButton{false});
    Tell(effect::ShowMark{texts::kOverMark, texts::kRightColour});
  } else {
    // Read before the draw, so the new problem's time runs from here.
    fields_.mytime = clock_.Steady();
  }
  Tell(effect::ShowCounter{CounterText()});
  if (!last) Tell(effect::ShowProblem{DrawNewProblem()});
  // Disabling the focused "つぎへ" would hand the focus on along the Tab order; it is set
  // here so it lands in the first answer box however the button was pressed.
  Tell(effect::FocusFirstBox{});
}

ProblemBoxes Exercise::DrawNewProblem() {
  // A reseed before every draw, a redraw too: the source moves on even on an unchanged
  // clock, so the loop ends (every drill that asks for it offers far more than twenty).
  for (;;) {
    random_.Reseed(clock_.TimeOfDay());
    ProblemBoxes drawn = set_->NewProblem(random_, false);
    if (!norepeat_) return drawn;
    const std::int16_t bound = static_cast<std::int16_t>(fields_.n - 1);
    const std::u16string text = set_->ProblemText();
    bool repeats = false;
    for (fields_.i = 1; fields_.i <= bound; ++fields_.i) {
      if (text == fields_.mym.at(fields_.i)) {
        repeats = true;
        break;
      }
    }
    // Only the accepted draw is ever shown.
    if (!repeats) return drawn;
  }
}

std::u16string Exercise::CounterText() const {
  if (fields_.n > kProblemsPerExercise) return {};
  return texts::kCounterOpen + SignedText(fields_.n) + texts::kCounterClose;
}

void Exercise::End() {
  // Nothing to end before problem 1 is up, nor twice; one end question at a time.
  const bool running = phase_ == Phase::Answering || phase_ == Phase::Answered || phase_ == Phase::Over;
  if (!running || asking_) return;
  if (phase_ != Phase::Over) {
    Tell(effect::PlayCue{CueName::EndAsked});
    asking_ = true;
    const bool yes = view_.ConfirmEnd();
    asking_ = false;
    if (!yes) return;  // the exercise goes on exactly where it was
  }
  Finish();
}

void Exercise::Finish() {
  phase_ = Phase::Ended;
  // An early end writes the current problem too, answered or not.
  fields_.lastnum = fields_.n > kProblemsPerExercise ? kProblemsPerExercise : fields_.n;
  if (std::optional<HistoryRecord> record = MakeHistoryRecord(fields_, prefix_))
    Tell(effect::WriteHistory{std::move(*record)});
  Tell(effect::FillResults{FillResultsCells(fields_)});
  Tell(effect::CloseQuestions{});
  Tell(effect::ShowResults{});
}

}  // namespace drill
