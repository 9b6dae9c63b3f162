// The one-digit addition and subtraction drill.
#pragma once

#include "drill_profile.h"

namespace drill {

DrillProfile OrvalenProfile();

}  // namespace drill
