// The fields of one exercise: problem number, times, texts and wrong tries.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace drill {

inline constexpr int kProblemsPerExercise = 20;

// Per-problem entries indexed 1 to 20 (entry 0 exists and stays unused); every access is
// bounds-checked.
template <typename T>
class PerProblem {
 public:
  T& at(int k) { return items_.at(static_cast<std::size_t>(k)); }
  const T& at(int k) const { return items_.at(static_cast<std::size_t>(k)); }

 private:
  std::array<T, kProblemsPerExercise + 1> items_{};
};

struct ExerciseFields {
  std::int16_t n = 0;        // current problem 1..20; 21 once "終" is shown
  std::int16_t i = 0;        // loop index of the repeat check and of the rows
  std::int16_t lastnum = 0;  // rows written at the end
  double mytime = 0;         // steady clock reading when problem n was put up
  std::u16string mydate;     // as typed at the start
  std::u16string myid;       // as typed at the start
  PerProblem<std::u16string> mym;  // problem text, stored at the right answer
  PerProblem<float> mytt;          // seconds to the right answer; 0 while unanswered
  PerProblem<std::int16_t> mygotou;  // wrong tries
};

}  // namespace drill
