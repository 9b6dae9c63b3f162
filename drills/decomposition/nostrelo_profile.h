// The drill of decomposing numbers up to 99.
#pragma once

#include "drill_profile.h"

namespace drill {

DrillProfile NostreloProfile();

}  // namespace drill
