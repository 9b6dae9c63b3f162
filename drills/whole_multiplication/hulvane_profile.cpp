// The drill of multiplication of up to three digits by one digit.
#include "drill_profile.h"

#include "change_row.h"
#include "question_layout.h"
#include "whole_multiplication_set.h"

namespace drill {

// The first factor goes up to 999 and the second to 9, so one box takes products up to 999 × 9 =
// 8991, four digits.
DrillProfile HulvaneProfile() {
  // The four problem-row boxes keep their places but take new sizes and a 48-point font. The
  // answer box moves to 7440 on the 1800 row, 3015 twips wide, enough for a four-digit product.
  // The two labels, the buttons, the mark and the reward are moved, and Label4 is 1695 twips wide
  // against falvino's 1095.
  return {
      .formcaption = u"「３桁までのかけ算」 for Windows",
      .levelcaption = u"３けたまでの",
      .headcaption = u"【かけざん】",
      .msgtitle = u"３けたまでのかけざん",
      .prefix = u"rirekidata\\Fhulvane",
      .boxes = 1,
      .norepeat = false,
      .problemset = [] { return std::make_unique<WholeMultiplicationSet>(999); },
      .formlayout =
          {
              .place = TwipPoint{4380, 1845},
              .client = TwipSize{10710, 7980},
              .changes =
                  {
                      ChangeRow("Image3").At(360, 480),
                      ChangeRow("Label4").At(1440, 120).Sized(1695, 255),
                      ChangeRow("Label3").At(2280, 360).Sized(3495, 735),
                      // The problem row keeps its places, shorter and with a font of its own.
                      ChangeRow(qw::kFirst).Sized(1575, 1095).Font(48),
                      ChangeRow(qw::kOperator).Sized(1575, 1095).Font(48),
                      ChangeRow(qw::kSecond).Sized(1575, 1095).Font(48),
                      ChangeRow(qw::kEquals).Sized(1575, 1095).Font(48),
                      ChangeRow(qw::kAnswer).At(7440, 1800).Sized(3015, 1095).Font(48),
                      ChangeRow("Label1").At(8160, 3000),
                      ChangeRow("Label5").At(8760, 3000),
                      ChangeRow(qw::kAnswerButton).At(6000, 3600),
                      ChangeRow(qw::kNextButton).At(6000, 5160),
                      ChangeRow(qw::kEndButton).At(8760, 6960),
                      ChangeRow(qw::kMark).At(1080, 3240),
                      ChangeRow(qw::kReward).At(960, 3120).Sized(4215, 4335),
                  },
          },
      .resultsplace = {2970, 1665},
  };
}

}  // namespace drill
