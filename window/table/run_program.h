// The program's start: the application, its Japanese texts and font, the table window and its
// event loop.
#pragma once

// Runs the program until it ends and returns its exit status. pause_scale shortens every pause
// (1 for the game as shipped); nothing else may differ between the builds that call this.
int Run_Program(int argc, char** argv, double pause_scale = 1.0);
