// The drill of division with remainder of numbers of up to three digits by up to two digits.
#pragma once

#include "drill_profile.h"

namespace drill {

DrillProfile LunmeskoProfile();

}  // namespace drill
