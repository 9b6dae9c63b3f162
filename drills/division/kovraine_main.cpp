// kovraine: division with remainder of numbers of up to two digits by one digit.
#include "drill_main.h"
#include "kovraine_profile.h"

int main(int argc, char** argv) { return drill::RunDrill(argc, argv, drill::KovraineProfile()); }
