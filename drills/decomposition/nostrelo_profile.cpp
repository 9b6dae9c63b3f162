#include "nostrelo_profile.h"

#include "change_row.h"
#include "decomposition_set.h"
#include "question_layout.h"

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
      .formlayout =
          {
              // The row reads whole, "=", given part, "+", answer box.
              .changes =
                  {
                      ChangeRow(qw::kFirst).At(960, 1800),
                      ChangeRow(qw::kEquals).At(2760, 1800).Caption(u"="),
                      ChangeRow(qw::kSecond).At(4560, 1800),
                      ChangeRow(qw::kOperator).At(6360, 1800),
                      ChangeRow(qw::kAnswer).At(8160, 1800).Sized(1575, 1590),
                      ChangeRow(qw::kReward).At(720, 3600).Sized(4455, 4215),
                  },
          },
      .resultsplace = {2790, 1320},
  };
}

}  // namespace drill
