// The program's start: the application, its language and font, the table window and its event
// loop.
#pragma once

#include <QApplication>
#include <optional>

#include "platform/qt_translation.h"
#include "settings/language_setting.h"

class Platform;

// The application the program runs in, set up as its windows need it before the first of them
// is made: the names the desktop knows the program by, the language it speaks (Japanese until
// told otherwise: Qt's Japanese texts for the message boxes' buttons) and the Japanese
// interface font. argc and argv must outlive it, as they must outlive the QApplication it holds.
class ProgramApplication {
 public:
  ProgramApplication(int& argc, char** argv);

  // The program's texts and Qt's own in language from now on, and English as the locale a
  // screen reader is told when English is spoken; before the first window.
  void Speak(Language language);

 private:
  // Set before the application is made, as Qt reads them when it starts and makes windows.
  struct Names {
    Names();
  };

  Names names_;
  QApplication app_;
  std::optional<QtTranslation> translation_;
};

// The language this start speaks and the next start will: the setting in the settings file that
// the start-up will take, if one exists (found without writing anything, as a second copy reads
// it too), over the system's first interface language (QLocale::uiLanguages).
LanguageSetting Language_At_Start(Platform& platform);

// Runs the program until it ends and returns its exit status. pause_scale shortens every pause
// (1 for the game as shipped); nothing else may differ between the builds that call this.
int Run_Program(int argc, char** argv, double pause_scale = 1.0);
