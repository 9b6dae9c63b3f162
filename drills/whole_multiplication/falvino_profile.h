// The drill of one-digit multiplication.
#pragma once

#include "drill_profile.h"

namespace drill {

DrillProfile FalvinoProfile();

}  // namespace drill
