// The drill of multiplication of up to three digits by one digit.
#pragma once

#include "drill_profile.h"

namespace drill {

DrillProfile HulvaneProfile();

}  // namespace drill
