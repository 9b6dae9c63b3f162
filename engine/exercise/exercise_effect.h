// What an exercise's events make happen on its screen: one step each, carried out in order.
#pragma once

#include <string>
#include <variant>

#include "form_layout.h"
#include "history_file.h"
#include "problem_set.h"
#include "results_cells.h"

namespace drill {

// The four cues of a drill; the screen knows their sounds.
enum class CueName { RightAnswer, WrongAnswer, NextProblem, EndAsked };

// The two questions at the start.
enum class Prompt { Date, Id };

namespace effect {

struct PlayCue {
  CueName cue;
};
// The mark label takes the colour first, then the caption.
struct ShowMark {
  std::u16string text;
  Rgb colour;
};
// Only the mark's caption: its colour and visibility stay as they are.
struct ClearMark {};
struct MarkShown {
  bool shown;
};
// The reward picture of problem 20.
struct RewardShown {
  bool shown;
};
// "こたえ".
struct AnswerButton {
  bool enabled;
};
// "つぎへ".
struct NextButton {
  bool enabled;
};
struct ShowCounter {
  std::u16string text;  // empty once the exercise is over
};
// The three problem boxes; three empty texts empty them.
struct ShowProblem {
  ProblemBoxes boxes;
};
// Every answer box emptied, the first one first.
struct ClearAnswers {};
// The exercise's fields for `problem` have just changed (a time and text, or a wrong try);
// the screen has nothing to show for it.
struct Recorded {
  int problem;
};
// The keyboard focus into the first answer box (Text1, or the quotient box).
struct FocusFirstBox {};
// The history file to write; none comes for an empty ID.
struct WriteHistory {
  HistoryRecord record;
};
// The results window created hidden and filled.
struct FillResults {
  ResultsCells cells;
};
// The question window closes; the results window keeps the program running.
struct CloseQuestions {};
struct ShowResults {};

}  // namespace effect

using Effect = std::variant<effect::PlayCue, effect::ShowMark, effect::ClearMark, effect::MarkShown,
                            effect::RewardShown, effect::AnswerButton, effect::NextButton, effect::ShowCounter,
                            effect::ShowProblem, effect::ClearAnswers, effect::Recorded, effect::FocusFirstBox,
                            effect::WriteHistory, effect::FillResults, effect::CloseQuestions, effect::ShowResults>;

}  // namespace drill
