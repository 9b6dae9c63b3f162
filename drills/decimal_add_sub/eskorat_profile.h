// The drill of decimal addition and subtraction below 1000.
#pragma once

#include "drill_profile.h"

namespace drill {

DrillProfile EskoratProfile();

}  // namespace drill
