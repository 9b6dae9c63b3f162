// The drill of division with remainder of numbers of up to two digits by one digit.
#include "drill_profile.h"

#include "division_layout.h"
#include "division_set.h"

namespace drill {

DrillProfile KovraineProfile() {
  return {
      .formcaption = u"「２桁までのわり算」 for Windows",
      .levelcaption = u"２けたまでの",
      .headcaption = u"【わりざん】",
      .msgtitle = u"２けたまでのわりざん",
      .prefix = u"rirekidata\\Fkovraine",
      .boxes = 2,
      .norepeat = true,
      .problemset = [] { return std::make_unique<DivisionSet>(99, 9); },
      .formlayout = DivisionLayout({3675, 1320}),
      .resultsplace = {2790, 1320},
  };
}

}  // namespace drill
