// The drill of decimal addition and subtraction below 1000.
#include "drill_profile.h"

#include "change_row.h"
#include "decimal_add_sub_set.h"
#include "question_layout.h"

namespace drill {

// Builds the profile of the decimal addition and subtraction drill, with a fresh DecimalAddSubSet
// for each call of problemset, one answer box and norepeat false, unlike the two decimal-factor
// drills. The window sits at 3675, 1500 twips with a 10710 by 7575 client.
DrillProfile EskoratProfile() {
  // Designated initializers must follow the member order of DrillProfile, so a new field goes in
  // its declared place. Each problem label keeps its position but shrinks to 1575 by 735 at font
  // 27.75. The answer box alone moves, to 7440, 1800.
  return {
      .formcaption = u"「１０００より小さい小数のたし算・ひき算」 for Windows",
      .levelcaption = u"１０００より小さい小数の",
      .headcaption = u"【たしざん・ひきざん】",
      .msgtitle = u"１０００より小さい小数のたしざん・ひきざん",
      .prefix = u"rirekidata\\Feskorat",
      .boxes = 1,
      .norepeat = false,
      .problemset = [] { return std::make_unique<DecimalAddSubSet>(); },
      .formlayout =
          {
              .place = TwipPoint{3675, 1500},
              .client = TwipSize{10710, 7575},
              .changes =
                  {
                      ChangeRow("Label4").At(360, 120).Sized(5295, 255),
                      // The problem row keeps its places, shorter and with a font of its own.
                      ChangeRow(qw::kFirst).Sized(1575, 735).Font(27.75),
                      ChangeRow(qw::kOperator).Sized(1575, 735).Font(27.75),
                      ChangeRow(qw::kSecond).Sized(1575, 735).Font(27.75),
                      ChangeRow(qw::kEquals).Sized(1575, 735).Font(27.75),
                      ChangeRow(qw::kAnswer).At(7440, 1800).Sized(3015, 735).Font(27.75),
                      ChangeRow("Label1").At(8160, 2640),
                      ChangeRow("Label5").At(8760, 2640),
                      ChangeRow(qw::kAnswerButton).At(6000, 3240),
                      ChangeRow(qw::kNextButton).At(6000, 4920),
                      ChangeRow(qw::kEndButton).At(9120, 6360),
                      ChangeRow(qw::kMark).At(960, 2880).Sized(3975, 4095),
                      ChangeRow(qw::kReward).At(840, 2760).Sized(4215, 4335),
                  },
          },
      .resultsplace = {2430, 1665},
  };
}

}  // namespace drill
