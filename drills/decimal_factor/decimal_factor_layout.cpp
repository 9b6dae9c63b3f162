/*
 * Builds the question-window layout shared by the two decimal-factor drills. The client size and
 * most row places are fixed. The window place, the answer-button top, and the reward image's place
 * and size come from each drill's own rows.
 */
#include "decimal_factor_layout.h"

#include "change_row.h"
#include "question_layout.h"

namespace drill {

// Both IxmorelProfile and JelkarnoProfile call this, so a change to a fixed row moves it in both
// drills. Only the four fields of own differ between them.
LayoutVariant DecimalFactorLayout(const DecimalFactorOwnRows& own) {
  // Only the equals label is moved, to 5760, 1800. The other problem labels keep their places and
  // are resized to 1575 by 855 at font 36.
  return {
      .place = own.window,
      .client = TwipSize{10710, 7890},
      .changes =
          {
              ChangeRow("Label4").At(960, 120).Sized(5295, 255),
              ChangeRow("Label3").At(2160, 360).Sized(3735, 735),
              ChangeRow(qw::kFirst).Sized(1575, 855).Font(36),
              ChangeRow(qw::kOperator).Sized(1575, 855).Font(36),
              ChangeRow(qw::kSecond).Sized(1575, 855).Font(36),
              ChangeRow(qw::kEquals).At(5760, 1800).Sized(1575, 855).Font(36),
              ChangeRow(qw::kAnswer).Sized(3015, 855).Font(36),
              ChangeRow("Label1").At(8160, 2760),
              ChangeRow("Label5").At(8760, 2760),
              ChangeRow(qw::kAnswerButton).At(6000, own.answerButtonTop),
              ChangeRow(qw::kNextButton).At(6000, 5040),
              ChangeRow(qw::kEndButton).At(9120, 6600),
              ChangeRow(qw::kMark).At(960, 3120),
              ChangeRow(qw::kReward).At(own.reward.left, own.reward.top).Sized(own.rewardSize.width, own.rewardSize.height),
          },
  };
}

}  // namespace drill
