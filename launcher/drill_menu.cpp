// The launcher's menu, row by row in menu order.
#include "drill_menu.h"

namespace drill {

// The table is built once on the first call and returned by reference, so every caller sees the
// same rows. The menu test matches its actions to this table by index.
const std::vector<MenuEntry>& DrillMenu() {
  using enum EntryRole;
  // Rows stay in menu order, not name order, so m101 comes between m03 and m11. Only drill rows
  // carry a program file, and the separator's caption is a lone dash.
  static const std::vector<MenuEntry> menu{
      // name   role       caption, program file as the table names it
      {"m00",   Drill,     u"１けたのたしざん・ひきざん", u"orvalen.exe"},
      {"m01",   Drill,     u"２けたまでのたしざん・ひきざん", u"brindomo.exe"},
      {"m02",   Drill,     u"１けたのかずのぶんかい", u"mirvola.exe"},
      {"m03",   Drill,     u"２けたまでのかずのぶんかい", u"nostrelo.exe"},
      {"m101",  Drill,     u"３けたまでのたしざん・ひきざん", u"cestrova.exe"},
      {"m11",   Drill,     u"１けたのかけざん", u"falvino.exe"},
      {"m21",   Drill,     u"２けたまでのかけざん", u"gorsetta.exe"},
      {"m31",   Drill,     u"３けたまでのかけざん", u"hulvane.exe"},
      {"m41",   Drill,     u"１００よりちいさいしょうすうのたしざん・ひきざん", u"dumavik.exe"},
      {"m51",   Drill,     u"１０００よりちいさいしょうすうのたしざん・ひきざん", u"eskorat.exe"},
      {"m61",   Drill,     u"２けたまでのかずとしょうすうのかけざん", u"ixmorel.exe"},
      {"m71",   Drill,     u"３けたまでのかずとしょうすうのかけざん", u"jelkarno.exe"},
      {"m81",   Drill,     u"２けたまでのわりざん", u"kovraine.exe"},
      {"m91",   Drill,     u"３けたまでのわりざん", u"lunmesko.exe"},
      {"border", Separator, u"-", u""},
      {"mend",   End,       u"おわり", u""},
  };
  return menu;
}

}  // namespace drill
