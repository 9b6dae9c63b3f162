// The entry of every drill program: the engine run with the one profile the build names.
#include "drill_main.h"

#ifndef DRILL_PROFILE
#error "a drill program is built with DRILL_PROFILE set to its profile function (drills/CMakeLists.txt)"
#endif

namespace drill {
DrillProfile DRILL_PROFILE();
}  // namespace drill

int main(int argc, char** argv) { return drill::RunDrill(argc, argv, drill::DRILL_PROFILE()); }
