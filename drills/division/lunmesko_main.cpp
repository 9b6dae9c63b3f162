// lunmesko: division with remainder of numbers of up to three digits by up to two digits.
#include "drill_main.h"
#include "lunmesko_profile.h"

int main(int argc, char** argv) { return drill::RunDrill(argc, argv, drill::LunmeskoProfile()); }
