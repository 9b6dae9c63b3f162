// What a drill's problems are: drawn, judged and named, apart from any window.
#pragma once

#include <span>
#include <string>

#include "random_source.h"

namespace drill {

// The texts of the three problem boxes Label(0), Label(1) and Label(2).
struct ProblemBoxes {
  std::u16string first;
  std::u16string op;
  std::u16string second;
  bool operator==(const ProblemBoxes&) const = default;
};

class ProblemSet {
 public:
  virtual ~ProblemSet() = default;
  // Draws the next problem from `random` (reseeded by the engine just before); `first` is
  // true only for the exercise's first problem.
  virtual ProblemBoxes NewProblem(RandomSource& random, bool first) = 0;
  // Judges the typed texts: the one answer box, or the quotient and remainder boxes.
  virtual bool CheckAnswer(std::span<const std::u16string> answers) const = 0;
  // The text the problem is recorded under and compared by for repeats.
  virtual std::u16string ProblemText() const = 0;
};

}  // namespace drill
