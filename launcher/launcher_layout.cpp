// The launcher window, control by control.
#include "launcher_layout.h"

namespace drill {

const LauncherForm& LauncherLayout() {
  using enum LauncherPart;
  using enum Border;
  using enum PictureSizing;
  static const LauncherForm form{
      u"「Kerrowin」 for Windows",
      {4125, 3045},
      {7455, 4125},
      {
          // name       kind       content          left, top     width, height  pt     border  sizing
          {"Label1",    Label,     u"Kerrowin",     {2520, 720},  {2655, 615},   27.75},
          {"Picture1",  Picture,   u"emblem3",      {3480, 1560}, {630, 615},    0,     None,   ToPicture},
          {"Picture2",  Picture,   u"emblem2",      {360, 1800},  {1335, 1260},  0,     Sunken, Fixed},
          {"Picture3",  Picture,   u"emblem1",      {5760, 1800}, {1335, 1260},  0,     Sunken, Fixed},
          {"Label2",    Label,     u"ミルトア学園", {2280, 2640}, {3015, 375},   12},
          {"Shape1",    Rectangle, u"",             {120, 360},   {7215, 2895}},
          {"Line1",     Line,      u"",             {0, 0},       {7440, 0}},
          {"Command2",  Button,    u"おわり",       {6240, 3480}, {975, 375}},
          {"MMControl1", Media,    u"",             {1560, 3600}, {4455, 375},   0,     None,   Fixed, false},
      },
      {"Picture1", "Command2", "Picture2", "Picture3"},
  };
  return form;
}

const LauncherControl* LauncherForm::Find(const std::string& name) const {
  for (const LauncherControl& c : controls) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

}  // namespace drill
