/*
 * Builds the question window as data. BaseQuestionLayout lists every control of the base window in
 * twips. QuestionLayout hands a fresh base to ApplyVariant with the profile's differences, then
 * sets the window caption and the level and heading labels. Because the captions are set after the
 * variant, they override any variant change to the captions of Label4 or Label3. The helpers fill
 * a ControlSpec's leading fields in order and leave the later fields at their defaults.
 */
#include "question_layout.h"

namespace drill {
namespace {

constexpr double kWindowFont = 0;  // the problem row uses the window's 72 pt

ControlSpec Label(std::string name, std::u16string caption, TwipPoint at, TwipSize size, double pt,
                  bool bold, std::optional<Rgb> fore, std::optional<Rgb> back, Align align, Border border) {
  // Aggregate order is name, kind, caption, place, size, fontpt, bold, fore, back, align, border;
  // visible stays true and fit stays Stretch.
  return {std::move(name), ControlKind::Label, std::move(caption), at, size, pt, bold, fore, back, align, border};
}
// The four problem boxes share everything except name, caption and left edge. Each is a 1575-twip
// white square at top 1800 with a single border. The lefts 240, 2040, 3840 and 5640 step by 1800,
// which leaves a 225-twip gap between boxes.
ControlSpec ProblemBox(std::string name, std::u16string caption, int left) {
  return Label(std::move(name), std::move(caption), {left, 1800}, {1575, 1575}, kWindowFont, false, {}, kWhite,
               Align::Centre, Border::Single);
}
ControlSpec Picture(std::string name, std::u16string file, TwipPoint at, TwipSize size, Fit fit, bool visible = true) {
  // fit and visible come after fields this initializer leaves at their defaults, so they are set
  // afterwards.
  ControlSpec c{std::move(name), ControlKind::Picture, std::move(file), at, size};
  c.fit = fit;
  c.visible = visible;
  return c;
}
ControlSpec Button(std::string name, std::u16string caption, TwipPoint at, TwipSize size, double pt) {
  return {std::move(name), ControlKind::Button, std::move(caption), at, size, pt};
}

}  // namespace

FormSpec BaseQuestionLayout() {
  FormSpec f;
  f.place = {4215, 1320};
  f.client = {10710, 8295};
  f.fontpt = 72;
  // The answer box lines up with the problem boxes (top 1800, height 1575). It starts at 7440,
  // past the "＝" box, which ends at 5640 + 1575 = 7215.
  ControlSpec answer{qw::kAnswer, ControlKind::TextBox, u"", {7440, 1800}, {3015, 1575}, kWindowFont};
  answer.back = kWhite;
  answer.align = Align::Centre;
  ControlSpec mark =
      Label(qw::kMark, u"", {960, 3720}, {3975, 4095}, 200.25, false, kBlue, kWhite, Align::Left, Border::None);
  // The media control is hidden, so it takes up no visible room in the window.
  ControlSpec media{"MMControl1", ControlKind::Media, u"", {2760, 1200}, {4695, 495}};
  media.visible = false;
  //          name          caption                    left, top      width x height  pt     bold   text    back    align          border
  f.controls = {
      Label("Label4", u"", {360, 120}, {1695, 255}, 12, true, {}, {}, Align::Left, Border::None),
      Label("Label3", u"", {840, 360}, {6255, 735}, 36, false, {}, {}, Align::Left, Border::None),
      Picture("Image3", u"emblem3", {120, 480}, {630, 615}, Fit::OwnSize),
      Picture("Image2", u"emblem2", {7560, 240}, {1215, 1095}, Fit::Stretch),
      Picture("Image1", u"emblem1", {9120, 240}, {1215, 1095}, Fit::Stretch),
      Label("Label2", u"ミルトア学園", {7560, 1440}, {2775, 255}, 9.75, true, {}, {}, Align::Centre, Border::None),
      Label(qw::kCounter, u"", {120, 1200}, {3015, 495}, 24, false, kBlack, {}, Align::Centre, Border::None),
      ProblemBox(qw::kFirst, u"", 240),
      ProblemBox(qw::kOperator, u"", 2040),
      ProblemBox(qw::kSecond, u"", 3840),
      ProblemBox(qw::kEquals, u"＝", 5640),
      answer,
      Label("Label1", u"半角", {8160, 3480}, {615, 255}, 14.25, false, kRed, {}, Align::Left, Border::None),
      Label("Label5", u"で入力！", {8760, 3480}, {1215, 255}, 14.25, false, kBlack, {}, Align::Left, Border::None),
      mark,
      Picture(qw::kReward, u"reward", {840, 3600}, {4335, 4215}, Fit::Stretch, false),
      Button(qw::kAnswerButton, u"こたえ", {6000, 4080}, {3375, 1215}, 48),
      Button(qw::kNextButton, u"つぎへ", {6000, 5760}, {3375, 1215}, 48),
      Button(qw::kEndButton, u"おわり", {9120, 7560}, {1335, 500}, 15.75),
      media,
  };
  // Only these four controls take the focus by Tab. The end button comes before the next button in
  // this order.
  f.taborder = {qw::kAnswer, qw::kAnswerButton, qw::kEndButton, qw::kNextButton};
  return f;
}

FormSpec QuestionLayout(const DrillProfile& profile) {
  // Each call builds a new base, so one drill's differences never carry into another's layout.
  FormSpec f = ApplyVariant(BaseQuestionLayout(), profile.formlayout);
  f.caption = profile.formcaption;
  // Find gives null when the variant removed the control; that caption is then skipped.
  if (auto* level = f.Find("Label4")) level->caption = profile.levelcaption;
  if (auto* head = f.Find("Label3")) head->caption = profile.headcaption;
  return f;
}

}  // namespace drill
