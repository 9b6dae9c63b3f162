#include "mirvola_profile.h"

#include "change_row.h"
#include "decomposition_set.h"
#include "question_layout.h"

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
      .formlayout =
          {
              // The row reads whole, "＝", given part, "+", answer box.
              .changes =
                  {
                      ChangeRow(qw::kFirst).At(960, 1800),
                      ChangeRow(qw::kEquals).At(2760, 1800).Caption(u"＝"),
                      ChangeRow(qw::kSecond).At(4560, 1800),
                      ChangeRow(qw::kOperator).At(6360, 1800),
                      ChangeRow(qw::kAnswer).At(8160, 1800).Sized(1575, 1590),
                      ChangeRow(qw::kReward).At(840, 3600).Sized(4215, 4335),
                  },
          },
      .resultsplace = {2790, 1320},
  };
}

}  // namespace drill
