// The drill of decomposing numbers up to 9.
#include "drill_profile.h"

#include "decomposition_layout.h"
#include "decomposition_set.h"

namespace drill {

DrillProfile MirvolaProfile() {
  return {
      .formcaption = u"「１桁の数の分解」 for Windows",
      .levelcaption = u"１けたの",
      .headcaption = u"【かずのぶんかい】",
      .msgtitle = u"１けたのかずのぶんかい",
      .prefix = u"rirekidata\\Fmirvola",
      .boxes = 1,
      .norepeat = true,
      .problemset = [] { return std::make_unique<DecompositionSet>(9); },
      .formlayout = DecompositionLayout({.equals = u"＝", .reward = {840, 3600}, .rewardSize = {4215, 4335}}),
      .resultsplace = {2790, 1320},
  };
}

}  // namespace drill
