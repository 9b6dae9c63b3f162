/*
 * Describes the division drills' question window as changes to the base layout. It widens the
 * client area and moves or resizes the labels, pictures and buttons. The one answer box is
 * replaced by a quotient box, a "・・・" label and a remainder box. AnswerBox builds both new boxes
 * alike, differing only in their left edge. The caller supplies only the window's place; every
 * other value is fixed here.
 */
#include "division_layout.h"

#include "change_row.h"
#include "question_layout.h"

namespace drill {
namespace {

// An answer box of the division row, white and centred like the base answer box.
ControlSpec AnswerBox(const char* name, int left) {
  // Both boxes share the problem row's top of 1800 twips, its 855-twip height and its 36-point
  // font, so they line up with the two operands.
  return {.name = name, .kind = ControlKind::TextBox, .place = {left, 1800}, .size = {1575, 855}, .fontpt = 36,
          .back = kWhite, .align = Align::Centre};
}

}  // namespace

// Left to right the row runs from 240, 1920, 3600 and 5280, then the quotient at 6720, the dots at
// 8400 and the remainder at 9720; 9720 + 1575 = 11295 stays inside the 11550-twip client width.
LayoutVariant DivisionLayout(TwipPoint windowPlace) {
  return {
      .place = windowPlace,
      .client = TwipSize{11550, 7665},
      .changes =
          {
              ChangeRow("Label4").At(1920, 120).Sized(1455, 255),
              ChangeRow("Label3").At(3000, 360).Sized(3375, 735),
              ChangeRow("Image2").At(8400, 240),
              ChangeRow("Image1").At(9960, 240),
              ChangeRow("Label2").At(8400, 1440),
              ChangeRow(qw::kFirst).At(240, 1800).Sized(1575, 855).Font(36),
              ChangeRow(qw::kOperator).At(1920, 1800).Sized(1575, 855).Font(36),
              ChangeRow(qw::kSecond).At(3600, 1800).Sized(1575, 855).Font(36),
              ChangeRow(qw::kEquals).At(5280, 1800).Sized(1305, 855).Font(36),
              ChangeRow("Label1").At(8280, 2760),
              ChangeRow("Label5").At(8880, 2760),
              ChangeRow(qw::kAnswerButton).At(6480, 3360),
              ChangeRow(qw::kNextButton).At(6480, 5040),
              ChangeRow(qw::kEndButton).At(9480, 6600),
              ChangeRow(qw::kMark).At(1320, 3000),
              ChangeRow(qw::kReward).At(1200, 2880).Sized(4215, 4335),
              ChangeRow("MMControl1").At(2400, 1200),
          },
      // The one answer box becomes the quotient box and the remainder box, "・・・" between them.
      .removed = {qw::kAnswer},
      .added =
          {
              AnswerBox(qw::kQuotient, 6720),
              {.name = qw::kDots, .kind = ControlKind::Label, .caption = u"・・・", .place = {8400, 1800},
               .size = {1215, 855}, .fontpt = 36, .back = kWhite, .align = Align::Centre, .border = Border::Single},
              AnswerBox(qw::kRemainder, 9720),
          },
      .taborder = {qw::kQuotient, qw::kAnswerButton, qw::kEndButton, qw::kNextButton, qw::kRemainder},
  };
}

}  // namespace drill
