// The screen an exercise runs on, as the exercise sees it: it carries out effects and puts questions.
#pragma once

#include <string>

#include "exercise_effect.h"

namespace drill {

class ExerciseView {
 public:
  virtual ~ExerciseView() = default;
  // One effect, handed over at the moment the exercise meets it: the exercise goes on only
  // once it has been carried out, so its fields are always as the effects so far say.
  virtual void Carry(const Effect& effect) = 0;
  // A start prompt: the text as typed, or empty for cancel.
  virtual std::u16string Ask(Prompt prompt) = 0;
  // "おわります。いいですか？": true only for Yes.
  virtual bool ConfirmEnd() = 0;
};

}  // namespace drill
