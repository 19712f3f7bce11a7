// The program's start: the application, its Japanese texts and font, the table window and its
// event loop.
#include "window/table/run_program.h"

#include "game/module1.h"
#include "platform/qt_platform.h"
#include "window/look/japanese_ui_font.h"
#include "window/table/frm_main.h"

// The name gives the per-user settings folder and, under X, the window's class that the desktop
// entry names; the desktop file name ties the window to that entry under Wayland.
ProgramApplication::Names::Names() {
  QCoreApplication::setApplicationName(QStringLiteral(PAIRMIND_APP_NAME));
  QGuiApplication::setDesktopFileName(QStringLiteral(PAIRMIND_APP_ID));
}

ProgramApplication::ProgramApplication(int& argc, char** argv) : app_(argc, argv) {
  Use_Japanese_Ui_Font();
}

int Run_Program(int argc, char** argv, double pause_scale) {
  const ProgramApplication application(argc, argv);
  Module1 tables;
  QtPlatform platform(pause_scale);
  frm_Main window(tables, platform);
  window.Form_Load();
  return QApplication::exec();
}
