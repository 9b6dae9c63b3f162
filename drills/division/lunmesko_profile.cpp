// The drill of division with remainder of numbers of up to three digits by up to two digits.
#include "drill_profile.h"

#include "division_layout.h"
#include "division_set.h"

namespace drill {

DrillProfile LunmeskoProfile() {
  return {
      .formcaption = u"「３桁までのわり算」 for Windows",
      .levelcaption = u"３けたまでの",
      .headcaption = u"【わりざん】",
      .msgtitle = u"３けたまでのわりざん",
      .prefix = u"rirekidata\\Flunmesko",
      .boxes = 2,
      .norepeat = false,
      .problemset = [] { return std::make_unique<DivisionSet>(999, 99); },
      .formlayout = DivisionLayout({3675, 1140}),
      .resultsplace = {2790, 1320},
  };
}

}  // namespace drill
