// The drill of multiplying whole numbers below 100 by 1.08 or 1.1.
#include "drill_profile.h"

#include "decimal_factor_layout.h"
#include "decimal_factor_set.h"

namespace drill {

// A bound of 100 gives whole numbers 0 to 99 on the first problem and 1 to 99 later, each times
// 1.08 or 1.1.
DrillProfile IxmorelProfile() {
  // The answer button sits at 3480 twips, against 3360 in the bound-1000 drill.
  return {
      .formcaption = u"「１００より小さい小数のかけ算」 for Windows",
      .levelcaption = u"１００より小さい小数の",
      .headcaption = u"【かけざん】",
      .msgtitle = u"１００より小さい小数のかけざん",
      .prefix = u"rirekidata\\Fixmorel",
      .boxes = 1,
      .norepeat = true,
      .problemset = [] { return std::make_unique<DecimalFactorSet>(100); },
      .formlayout = DecimalFactorLayout(
          {.window = {4380, 1320}, .answerButtonTop = 3480, .reward = {720, 3000}, .rewardSize = {4455, 4335}}),
      .resultsplace = {2790, 1320},
  };
}

}  // namespace drill
