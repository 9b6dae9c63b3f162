// falvino: one-digit multiplication.
#include "drill_main.h"
#include "falvino_profile.h"

// Runs the engine with the one-digit multiplication profile; RunDrill's result is the exit code.
int main(int argc, char** argv) { return drill::RunDrill(argc, argv, drill::FalvinoProfile()); }
