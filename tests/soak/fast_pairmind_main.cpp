// The soak's build of the game: the program's own window, rules and platform, with every pause
// cut to a twentieth, so that whole games under real X input take seconds instead of minutes.
// The factor is fixed here, in this build only; the shipped program has no way to change it.
#include <QApplication>

#include "game/module1.h"
#include "platform/qt_platform.h"
#include "platform/qt_translation.h"
#include "window/frm_main.h"
#include "window/japanese_ui_font.h"

namespace {

// The input hold and the event pumps still run at every pause; only the waiting is shorter.
constexpr double Soak_Pause_Scale = 1.0 / 20.0;

}  // namespace

// Kept in step with the program's main.cpp: only the pause scale differs.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QtTranslation japanese_buttons;
  Use_Japanese_Ui_Font();

  Module1 tables;
  QtPlatform platform(Soak_Pause_Scale);
  frm_Main window(tables, platform);
  window.Form_Load();
  return QApplication::exec();
}
