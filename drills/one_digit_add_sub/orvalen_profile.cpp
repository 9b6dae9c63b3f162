/*
 * Builds the one-digit addition and subtraction profile: one answer box, norepeat set, problems
 * from OneDigitAddSubSet and an empty layout variant, so the window keeps the base layout.
 */
#include "orvalen_profile.h"

#include "one_digit_add_sub_set.h"

namespace drill {

DrillProfile OrvalenProfile() {
  return {
      .formcaption = u"「１桁のたし算・ひき算」 for Windows",
      .levelcaption = u"１けたの",
      .headcaption = u"【たしざん・ひきざん】",
      .msgtitle = u"１けたのたしざん・ひきざん",
      .prefix = u"rirekidata\\Forvalen",
      .boxes = 1,
      .norepeat = true,
      .problemset = [] { return std::make_unique<OneDigitAddSubSet>(); },
      .formlayout = {},  // the base layout
      .resultsplace = {2790, 1320},
  };
}

}  // namespace drill
