#include "decomposition_set.h"

#include <utility>

#include "number_text.h"
#include "read_number.h"
#include "whole_draw.h"

namespace drill {
namespace {

// A working source gives two equal draws in a row this often with a chance of maxnum^-1000:
// never. Only a stuck source gets this far, and it still gets a valid problem, not a hang.
constexpr int kRedrawsBeforeStuck = 1000;

}  // namespace

ProblemBoxes DecompositionSet::NewProblem(RandomSource& random, bool /*first*/) {
  a = DrawWhole(random, maxnum_);
  b = u"+";
  c = DrawWhole(random, maxnum_);
  for (int redraws = 0; c == a; ++redraws) {
    c = redraws < kRedrawsBeforeStuck ? DrawWhole(random, maxnum_) : static_cast<std::int16_t>(a % maxnum_ + 1);
  }
  if (c > a) std::swap(a, c);
  return {BareText(a), b, BareText(c)};
}

bool DecompositionSet::CheckAnswer(std::span<const std::u16string> answers) const {
  if (answers.empty()) return false;
  const auto missing = static_cast<std::int16_t>(a - c);
  return ReadNumber(answers[0]) == static_cast<double>(missing);
}

std::u16string DecompositionSet::ProblemText() const { return SignedText(a) + u"=" + SignedText(c) + u"+□"; }

}  // namespace drill
