// The drill of decomposing numbers up to 9.
#pragma once

#include "drill_profile.h"

namespace drill {

DrillProfile MirvolaProfile();

}  // namespace drill
