// The launcher's menu, row by row in menu order.
#include "drill_menu.h"

namespace drill {

const std::vector<MenuEntry>& DrillMenu() {
  using enum EntryRole;
  static const std::vector<MenuEntry> menu{
      // name   role       caption, program file (by its name on the original platform), delivered
      {"m00",   Drill,     u"１けたのたしざん・ひきざん", u"orvalen.exe", Delivered::Yes},
      {"m01",   Drill,     u"２けたまでのたしざん・ひきざん", u"brindomo.exe", Delivered::No},
      {"m02",   Drill,     u"１けたのかずのぶんかい", u"mirvola.exe", Delivered::Yes},
      {"m03",   Drill,     u"２けたまでのかずのぶんかい", u"nostrelo.exe", Delivered::Yes},
      {"m101",  Drill,     u"３けたまでのたしざん・ひきざん", u"cestrova.exe", Delivered::No},
      {"m11",   Drill,     u"１けたのかけざん", u"falvino.exe", Delivered::Yes},
      {"m21",   Drill,     u"２けたまでのかけざん", u"gorsetta.exe", Delivered::No},
      {"m31",   Drill,     u"３けたまでのかけざん", u"hulvane.exe", Delivered::Yes},
      {"m41",   Drill,     u"１００よりちいさいしょうすうのたしざん・ひきざん", u"dumavik.exe", Delivered::No},
      {"m51",   Drill,     u"１０００よりちいさいしょうすうのたしざん・ひきざん", u"eskorat.exe", Delivered::Yes},
      {"m61",   Drill,     u"２けたまでのかずとしょうすうのかけざん", u"ixmorel.exe", Delivered::Yes},
      {"m71",   Drill,     u"３けたまでのかずとしょうすうのかけざん", u"jelkarno.exe", Delivered::Yes},
      {"m81",   Drill,     u"２けたまでのわりざん", u"kovraine.exe", Delivered::Yes},
      {"m91",   Drill,     u"３けたまでのわりざん", u"lunmesko.exe", Delivered::Yes},
      {"border", Separator, u"-", u"", Delivered::None},
      {"mend",   End,       u"おわり", u"", Delivered::None},
  };
  return menu;
}

}  // namespace drill
