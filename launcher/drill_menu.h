// The launcher's menu: its sixteen entries in menu order, each drill with the program file it starts.
#pragma once

#include <string>
#include <vector>

namespace drill {

enum class EntryRole { Drill, Separator, End };

struct MenuEntry {
  std::string name;        // the entry's object name
  EntryRole role = EntryRole::Drill;
  std::u16string caption;  // as the menu shows it
  std::u16string program;  // the drill's program file as the table names it, with ".exe"; empty otherwise
};

// The menu's caption and its object name.
inline constexpr const char16_t* kMenuCaption = u"メニュー";
inline constexpr const char* kMenuName = "m";

// Four of the drills are programs from elsewhere: where present, they start like the others.
const std::vector<MenuEntry>& DrillMenu();

}  // namespace drill
