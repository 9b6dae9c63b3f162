// hulvane: multiplication of up to three digits by one digit.
#include "drill_main.h"
#include "hulvane_profile.h"

int main(int argc, char** argv) { return drill::RunDrill(argc, argv, drill::HulvaneProfile()); }
