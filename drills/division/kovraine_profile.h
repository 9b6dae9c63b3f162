// The drill of division with remainder of numbers of up to two digits by one digit.
#pragma once

#include "drill_profile.h"

namespace drill {

DrillProfile KovraineProfile();

}  // namespace drill
