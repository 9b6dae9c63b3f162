// eskorat: decimal addition and subtraction below 1000.
#include "drill_main.h"
#include "eskorat_profile.h"

int main(int argc, char** argv) { return drill::RunDrill(argc, argv, drill::EskoratProfile()); }
