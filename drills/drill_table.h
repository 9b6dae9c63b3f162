// The table of the system's drill programs: each program's name and the profile it is built with.
#pragma once

#include <span>
#include <string_view>

#include "drill_profile.h"

namespace drill {

struct DrillEntry {
  std::string_view name;      // the program's file name, and its history files' "F" + name
  DrillProfile (*profile)();  // the profile the program is built with
};

// Every drill, in the order of drills/drills.txt, from which the build writes this table.
std::span<const DrillEntry> AllDrills();

}  // namespace drill
