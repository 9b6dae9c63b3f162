/*
 * Rearranges the question row to read whole, equals sign, given part, "+", answer box, set 1800
 * twips apart from 960. Each drill supplies its own equals caption and reward image.
 */
#include "decomposition_layout.h"

#include "change_row.h"
#include "question_layout.h"

namespace drill {

LayoutVariant DecompositionLayout(const DecompositionOwnRows& own) {
  // Putting kEquals before kSecond and kOperator after it makes the row read left to right as
  // whole = part + □.
  return {
      // The row reads whole, the equals sign, given part, "+", answer box.
      .changes =
          {
              ChangeRow(qw::kFirst).At(960, 1800),
              ChangeRow(qw::kEquals).At(2760, 1800).Caption(own.equals),
              ChangeRow(qw::kSecond).At(4560, 1800),
              ChangeRow(qw::kOperator).At(6360, 1800),
              ChangeRow(qw::kAnswer).At(8160, 1800).Sized(1575, 1590),
              ChangeRow(qw::kReward).At(own.reward.left, own.reward.top).Sized(own.rewardSize.width, own.rewardSize.height),
          },
  };
}

}  // namespace drill
