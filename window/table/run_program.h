// The program's start: the application, its Japanese texts and font, the table window and its
// event loop.
#pragma once

#include <QApplication>

#include "platform/qt_translation.h"

// The application the program runs in, set up as its windows need it before the first of them
// is made: the names the desktop knows the program by, Qt's Japanese texts for the message
// boxes' buttons (for as long as it lives) and the Japanese interface font. argc and argv must
// outlive it, as they must outlive the QApplication it holds.
class ProgramApplication {
 public:
  ProgramApplication(int& argc, char** argv);

 private:
  // Set before the application is made, as Qt reads them when it starts and makes windows.
  struct Names {
    Names();
  };

  Names names_;
  QApplication app_;
  QtTranslation japanese_buttons_;
};

// Runs the program until it ends and returns its exit status. pause_scale shortens every pause
// (1 for the game as shipped); nothing else may differ between the builds that call this.
int Run_Program(int argc, char** argv, double pause_scale = 1.0);
