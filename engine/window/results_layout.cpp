/*
 * Describes the results window as plain data: a header row of labels, twenty numbered rows of a
 * caption and three bordered cells each, the end button and three pictures, all placed in twips.
 * The small helpers fill ControlSpec entries, with left alignment and no border unless asked. The
 * cell names come from ResultsCellName, the same function the results window uses to find those
 * cells when it fills them, so the layout and the filling stay matched through it.
 */
#include "results_layout.h"

namespace drill {
namespace {

ControlSpec Label(std::string name, std::u16string caption, TwipPoint at, TwipSize size, double pt,
                  Align align = Align::Left, Border border = Border::None) {
  ControlSpec c{std::move(name), ControlKind::Label, std::move(caption), at, size, pt};
  c.align = align;
  c.border = border;
  return c;
}
// The picture's file name travels in the caption field of the spec.
ControlSpec Picture(std::string name, std::u16string file, TwipPoint at, TwipSize size, Fit fit) {
  ControlSpec c{std::move(name), ControlKind::Picture, std::move(file), at, size};
  c.fit = fit;
  return c;
}

// "１" to "２０" in full-width digits, as the row captions write them.
std::u16string FullWidthNumber(int k) {
  std::u16string text;
  // Each ASCII digit is shifted by its distance from '0' onto the full-width run that starts at
  // '０', so 12 gives '１' then '２'.
  for (char d : std::to_string(k)) text += static_cast<char16_t>(u'０' + (d - '0'));
  return text;
}

// Width of row k's caption in twips: 615 for the one-digit rows, 855 for rows 14, 15, 17 and 19,
// and 735 for every other row.
int RowCaptionWidth(int k) {
  if (k <= 9) return 615;
  if (k == 14 || k == 15 || k == 17 || k == 19) return 855;
  return 735;
}

}  // namespace

std::string ResultsCellName(const char* array, int k) { return std::string(array) + "(" + std::to_string(k) + ")"; }

FormSpec ResultsLayout(TwipPoint place) {
  FormSpec f;
  f.caption = rw::kCaption;
  f.place = place;
  f.client = {13335, 7890};
  f.fontpt = 9;
  //                   name        caption           left, top       width x height  pt
  f.controls = {
      Label("Label28", u"ＩＤ：", {240, 120}, {375, 255}, 12),
      Label(rw::kId, u"", {720, 120}, {2655, 255}, 12),
      Label("Label29", u"月日：", {11520, 120}, {615, 255}, 12),
      Label(rw::kDate, u"", {12240, 120}, {735, 255}, 12),
      Label("Label27", u"学習の足あと", {5640, 480}, {2295, 495}, 18),
      Label("Label21", u"問題の内容", {1440, 1080}, {2655, 255}, 9.75, Align::Centre),
      Label("Label22", u"解答時間(秒)", {4200, 1080}, {1215, 255}, 9.75, Align::Centre),
      Label("Label23", u"誤り回数", {5520, 1080}, {975, 375}, 9.75, Align::Centre),
      Label("Label24", u"問題の内容", {7560, 1080}, {2655, 255}, 9.75, Align::Centre),
      Label("Label25", u"解答時間", {10320, 1080}, {1215, 255}, 9.75, Align::Centre),
      Label("Label26", u"誤り回数", {11640, 1080}, {975, 375}, 9.75, Align::Centre),
  };
  constexpr Border kCell = Border::Single;
  // Rows 1 to 10 fill the left column and rows 11 to 20 the right, each 480 twips below the one
  // before from 1440; row 13 is the right column's third, at top 1440 + 480 × 2 = 2400.
  for (int k = 1; k <= 20; ++k) {
    const bool left = k <= 10;
    const int top = 1440 + 480 * (left ? k - 1 : k - 11);
    f.controls.push_back(Label("Label" + std::to_string(k), u"問題" + FullWidthNumber(k), {left ? 720 : 6840, top},
                               {RowCaptionWidth(k), 255}, 9.75));
    f.controls.push_back(
        Label(ResultsCellName("m", k), u"", {left ? 1440 : 7560, top}, {2655, 375}, 14.25, Align::Centre, kCell));
    f.controls.push_back(
        Label(ResultsCellName("tt", k), u"", {left ? 4200 : 10320, top}, {1215, 375}, 14.25, Align::Centre, kCell));
    f.controls.push_back(
        Label(ResultsCellName("gotou", k), u"", {left ? 5520 : 11640, top}, {975, 375}, 14.25, Align::Centre, kCell));
  }
  f.controls.push_back({rw::kEndButton, ControlKind::Button, u"おわり", {11280, 6840}, {1335, 495}, 15.75});
  f.controls.push_back(Picture("Image1", u"emblem1", {9240, 6480}, {1215, 1095}, Fit::Stretch));
  f.controls.push_back(Picture("Image2", u"emblem2", {7800, 6480}, {1215, 1095}, Fit::Stretch));
  f.controls.push_back(Picture("Image3", u"emblem3", {480, 6840}, {630, 615}, Fit::OwnSize));
  // The tab order names only the end button.
  f.taborder = {rw::kEndButton};
  return f;
}

}  // namespace drill
