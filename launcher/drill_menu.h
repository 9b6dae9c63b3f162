// The launcher's menu: its sixteen entries in menu order, each drill with the program file it starts.
#pragma once

#include <string>
#include <vector>

namespace drill {

enum class EntryRole { Drill, Separator, End };
// Whether the program is one this system delivers; the other four come from elsewhere.
enum class Delivered { Yes, No, None };

struct MenuEntry {
  std::string name;        // the entry's object name
  EntryRole role = EntryRole::Drill;
  std::u16string caption;  // as the menu shows it
  std::u16string program;  // the drill's program file, by its name on the original platform; empty otherwise
  Delivered delivered = Delivered::None;
};

// The menu's caption and its object name.
inline constexpr const char16_t* kMenuCaption = u"メニュー";
inline constexpr const char* kMenuName = "m";

const std::vector<MenuEntry>& DrillMenu();

}  // namespace drill
