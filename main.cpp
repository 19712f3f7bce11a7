// Pairmind: Concentration against the computer.
#include "window/table/run_program.h"

int main(int argc, char** argv) { return Run_Program(argc, argv); }
