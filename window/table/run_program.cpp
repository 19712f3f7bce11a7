// The program's start: the application, its language and font, the table window and its event
// loop.
#include "window/table/run_program.h"

#include <QLocale>
#include <string>
#include <vector>

#include "game/module1.h"
#include "platform/qt_platform.h"
#include "settings/ini_file.h"
#include "settings/init_ini.h"
#include "settings/settings_keys.h"
#include "window/look/japanese_ui_font.h"
#include "window/table/frm_main.h"

// The name gives the per-user settings folder and, under X, the window's class that the desktop
// entry names; the desktop file name ties the window to that entry under Wayland.
ProgramApplication::Names::Names() {
  QCoreApplication::setApplicationName(QStringLiteral(PAIRMIND_APP_NAME));
  QGuiApplication::setDesktopFileName(QStringLiteral(PAIRMIND_APP_ID));
}

ProgramApplication::ProgramApplication(int& argc, char** argv) : app_(argc, argv) {
  translation_.emplace(Language::Japanese);
  Use_Japanese_Ui_Font();
}

void ProgramApplication::Speak(Language language) {
  translation_.reset();
  translation_.emplace(language);
  // The accessibility bridge tells screen readers the program's locale (AT-SPI's application
  // locale is the default locale's name): English chosen on a desktop of another language says
  // so. Japanese leaves the locale as the system set it, as the game always has.
  if (language == Language::English && QLocale().language() != QLocale::English) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
}

LanguageSetting Language_At_Start(Platform& platform) {
  const std::string path = Find_Ini(
      platform.Program_Folder(), [&](const std::string& file) { return platform.File_Test(file); },
      platform.User_Settings_Folder());
  const std::string stored =
      path.empty() ? std::string() : Get_Ini(path, Language_Section, Language_Key);
  std::vector<std::string> ui_languages;
  for (const QString& name : QLocale::system().uiLanguages()) {
    ui_languages.push_back(name.toStdString());
  }
  return LanguageSetting(stored, System_Language(ui_languages));
}

int Run_Program(int argc, char** argv, double pause_scale) {
  ProgramApplication application(argc, argv);
  Module1 tables;
  QtPlatform platform(pause_scale);
  const LanguageSetting language = Language_At_Start(platform);
  application.Speak(language.Running());
  frm_Main window(tables, platform, language);
  window.Form_Load();
  return QApplication::exec();
}
