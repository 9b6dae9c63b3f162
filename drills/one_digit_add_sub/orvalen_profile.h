// The one-digit addition and subtraction drill: the profile the engine's own window tests run.
#pragma once

#include "drill_profile.h"

namespace drill {

DrillProfile OrvalenProfile();

}  // namespace drill
