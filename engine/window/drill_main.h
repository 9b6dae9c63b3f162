// A drill program's whole life: the question window, the exercise, the results window.
#pragma once

#include "drill_profile.h"

namespace drill {

int RunDrill(int argc, char** argv, const DrillProfile& profile);

}  // namespace drill
