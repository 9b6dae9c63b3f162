// The drill of multiplying whole numbers below 1000 by 1.08 or 1.1.
#include "drill_profile.h"

#include "decimal_factor_layout.h"
#include "decimal_factor_set.h"

namespace drill {

// This profile matches the bound-100 drill except for the bound of 1000, the captions, the history
// prefix and the window and reward places.
DrillProfile JelkarnoProfile() {
  // Products here reach 1098.9 (999 × 1.1), in the shared 3015-twip answer box.
  return {
      .formcaption = u"「１０００より小さい小数のかけ算」 for Windows",
      .levelcaption = u"１０００より小さい小数の",
      .headcaption = u"【かけざん】",
      .msgtitle = u"１０００より小さい小数のかけざん",
      .prefix = u"rirekidata\\Fjelkarno",
      .boxes = 1,
      .norepeat = true,
      .problemset = [] { return std::make_unique<DecimalFactorSet>(1000); },
      .formlayout = DecimalFactorLayout(
          {.window = {4215, 1665}, .answerButtonTop = 3360, .reward = {840, 3000}, .rewardSize = {4215, 4335}}),
      .resultsplace = {3135, 1665},
  };
}

}  // namespace drill
