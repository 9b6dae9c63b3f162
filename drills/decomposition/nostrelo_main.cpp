// nostrelo: decomposition of numbers up to 99.
#include "drill_main.h"
#include "nostrelo_profile.h"

int main(int argc, char** argv) { return drill::RunDrill(argc, argv, drill::NostreloProfile()); }
