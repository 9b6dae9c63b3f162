// The drill of one-digit multiplication.
#include "drill_profile.h"

#include "change_row.h"
#include "question_layout.h"
#include "whole_multiplication_set.h"

namespace drill {

// WholeMultiplicationSet(9) draws both factors from 1 to 9, so the largest product is 81 and one
// answer box is enough.
DrillProfile FalvinoProfile() {
  // Unlike hulvane's layout, this one leaves the problem row and answer box as the base layout has
  // them. Only Image3, two labels and the reward are moved, and the results place sits 1320 down
  // rather than 1665.
  return {
      .formcaption = u"「１桁のかけ算」 for Windows",
      .levelcaption = u"１けたの",
      .headcaption = u"【かけざん】",
      .msgtitle = u"１けたのかけざん",
      .prefix = u"rirekidata\\Ffalvino",
      .boxes = 1,
      .norepeat = true,
      .problemset = [] { return std::make_unique<WholeMultiplicationSet>(9); },
      .formlayout =
          {
              .place = TwipPoint{4035, 1140},
              .client = TwipSize{10710, 8295},
              .changes =
                  {
                      ChangeRow("Image3").At(360, 480),
                      ChangeRow("Label4").At(1680, 120).Sized(1095, 255),
                      ChangeRow("Label3").At(2280, 360).Sized(3495, 735),
                      ChangeRow(qw::kReward).At(840, 3600).Sized(4215, 4335),
                  },
          },
      .resultsplace = {2970, 1320},
  };
}

}  // namespace drill
