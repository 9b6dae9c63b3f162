// ixmorel: whole numbers below 100 times 1.08 or 1.1.
#include "drill_main.h"
#include "ixmorel_profile.h"

int main(int argc, char** argv) { return drill::RunDrill(argc, argv, drill::IxmorelProfile()); }
