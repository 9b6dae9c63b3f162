// mirvola: decomposition of numbers up to 9.
#include "drill_main.h"
#include "mirvola_profile.h"

int main(int argc, char** argv) { return drill::RunDrill(argc, argv, drill::MirvolaProfile()); }
