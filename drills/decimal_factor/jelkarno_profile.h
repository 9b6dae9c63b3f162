// The drill of multiplying whole numbers below 1000 by 1.08 or 1.1.
#pragma once

#include "drill_profile.h"

namespace drill {

DrillProfile JelkarnoProfile();

}  // namespace drill
