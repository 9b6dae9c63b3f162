// orvalen: one-digit addition and subtraction.
#include "drill_main.h"
#include "orvalen_profile.h"

int main(int argc, char** argv) { return drill::RunDrill(argc, argv, drill::OrvalenProfile()); }
