// The texts the results window shows for a finished exercise.
#pragma once

#include <string>

#include "exercise_fields.h"

namespace drill {

struct ResultsCells {
  PerProblem<std::u16string> m;      // problem text, as stored
  PerProblem<std::u16string> tt;     // time, empty for a problem without a right answer
  PerProblem<std::u16string> gotou;  // wrong tries, shown only beside a time
  std::u16string labid;
  std::u16string labdate;
};

// A time of exactly 0 means "not answered right": then both the time and the count stay
// empty, whatever the count is.
ResultsCells FillResultsCells(const ExerciseFields& fields);

}  // namespace drill
