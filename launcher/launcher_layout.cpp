// The launcher window, control by control.
#include "launcher_layout.h"

namespace drill {
namespace {

// Captions are written from the top-left corner of their box, in the platform's colours.
ControlSpec Caption(const char* name, std::u16string text, TwipPoint at, TwipSize size, double pt) {
  return {.name = name, .kind = ControlKind::Label, .caption = std::move(text), .place = at, .size = size,
          .fontpt = pt, .align = Align::TopLeft};
}
ControlSpec Picture(const char* name, std::u16string file, TwipPoint at, TwipSize size, Fit fit, Border border) {
  return {.name = name, .kind = ControlKind::Picture, .caption = std::move(file), .place = at, .size = size,
          .border = border, .fit = fit};
}

}  // namespace

const FormSpec& LauncherLayout() {
  // No font of the window's own: the button and the menu take the platform's.
  static const FormSpec form{
      .caption = u"「Kerrowin」 for Windows",
      .place = {4125, 3045},
      .client = {7455, 4125},
      .controls =
          {
              //      name        caption or picture   left, top     width, height  pt
              Caption("Label1", u"Kerrowin", {2520, 720}, {2655, 615}, 27.75),
              Picture("Picture1", u"emblem3", {3480, 1560}, {630, 615}, Fit::SizeToPicture, Border::None),
              Picture("Picture2", u"emblem2", {360, 1800}, {1335, 1260}, Fit::OwnSize, Border::Sunken),
              Picture("Picture3", u"emblem1", {5760, 1800}, {1335, 1260}, Fit::OwnSize, Border::Sunken),
              Caption("Label2", u"ミルトア学園", {2280, 2640}, {3015, 375}, 12),
              {.name = "Shape1", .kind = ControlKind::Rectangle, .place = {120, 360}, .size = {7215, 2895}},
              {.name = "Line1", .kind = ControlKind::Line, .place = {0, 0}, .size = {7440, 0}},
              {.name = "Command2", .kind = ControlKind::Button, .caption = u"おわり", .place = {6240, 3480},
               .size = {975, 375}},
              {.name = "MMControl1", .kind = ControlKind::Media, .place = {1560, 3600}, .size = {4455, 375},
               .visible = false},
          },
      .taborder = {"Picture1", "Command2", "Picture2", "Picture3"},
  };
  return form;
}

}  // namespace drill
