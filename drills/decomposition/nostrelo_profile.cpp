// The drill of decomposing numbers up to 99.
#include "drill_profile.h"

#include "decomposition_layout.h"
#include "decomposition_set.h"

namespace drill {

DrillProfile NostreloProfile() {
  return {
      .formcaption = u"「2桁までの数の分解」 for Windows",
      .levelcaption = u"２けたまでの",
      .headcaption = u"【かずのぶんかい】",
      .msgtitle = u"２けたまでのかずのぶんかい",
      .prefix = u"rirekidata\\Fnostrelo",
      .boxes = 1,
      .norepeat = false,
      .problemset = [] { return std::make_unique<DecompositionSet>(99); },
      .formlayout = DecompositionLayout({.equals = u"=", .reward = {720, 3600}, .rewardSize = {4455, 4215}}),
      .resultsplace = {2790, 1320},
  };
}

}  // namespace drill
