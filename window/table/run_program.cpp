// The program's start: the application, its Japanese texts and font, the table window and its
// event loop.
#include "window/table/run_program.h"

#include <QApplication>

#include "game/module1.h"
#include "platform/qt_platform.h"
#include "platform/qt_translation.h"
#include "window/look/japanese_ui_font.h"
#include "window/table/frm_main.h"

int Run_Program(int argc, char** argv, double pause_scale) {
  // The name gives the per-user settings folder and, under X, the window's class that the
  // desktop entry names; the desktop file name ties the window to that entry under Wayland.
  QCoreApplication::setApplicationName(QStringLiteral(PAIRMIND_APP_NAME));
  QGuiApplication::setDesktopFileName(QStringLiteral(PAIRMIND_APP_ID));
  QApplication app(argc, argv);
  const QtTranslation japanese_buttons;
  Use_Japanese_Ui_Font();

  Module1 tables;
  QtPlatform platform(pause_scale);
  frm_Main window(tables, platform);
  window.Form_Load();
  return QApplication::exec();
}
