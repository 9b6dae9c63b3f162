// One exercise of twenty problems, apart from any window: its rules, its fields and its timing.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "clock.h"
#include "drill_profile.h"
#include "exercise_fields.h"
#include "exercise_view.h"
#include "problem_set.h"
#include "random_source.h"

namespace drill {

// The screen tells it each event; it answers by handing the screen the effects of that
// event, one at a time and in their order, and changes its own fields between them at the
// moment the rules say. An event that cannot happen in the exercise's present state (a
// click on a disabled button, a second start, an end while the end question is open) has
// no effect at all.
class Exercise {
 public:
  Exercise(const DrillProfile& profile, Clock& clock, RandomSource& random, ExerciseView& view);

  // The window's first activation: both prompts, then problem 1 and its clock. Runs once;
  // it has begun as soon as the first prompt is asked.
  void Start();
  // "こたえ" with the typed texts: the one answer box, or the quotient and remainder boxes.
  void Answer(std::span<const std::u16string> typed);
  // A change of the text of any answer box.
  void TextChanged();
  // "つぎへ".
  void Next();
  // "おわり", and a request from outside to close the question window.
  void End();

  bool Started() const { return phase_ != Phase::NotStarted; }
  const ExerciseFields& Fields() const { return fields_; }

 private:
  enum class Phase {
    NotStarted,
    Prompting,  // the start's prompts are open
    Answering,  // problem n is up without its right answer
    Answered,   // problem n has its right answer; "つぎへ" leads on
    Over,       // "終" is shown; only the end is left
    Ended,
  };

  void Tell(const Effect& effect) { view_.Carry(effect); }
  void Right();
  void Wrong();
  ProblemBoxes DrawNewProblem();
  std::u16string CounterText() const;
  void Finish();

  Clock& clock_;
  RandomSource& random_;
  ExerciseView& view_;
  const int boxes_;
  const bool norepeat_;
  const std::u16string prefix_;
  std::unique_ptr<ProblemSet> set_;
  ExerciseFields fields_;
  Phase phase_ = Phase::NotStarted;
  bool asking_ = false;  // the end question is open
};

}  // namespace drill
