// The application's default font: the face the buttons and message boxes are drawn in.
#include "window/look/japanese_ui_font.h"

#include <QApplication>

#include "window/look/japanese_fonts.h"

namespace {

constexpr double Ui_Font_Points = 9;

}  // namespace

void Use_Japanese_Ui_Font() {
  QApplication::setFont(Japanese_Font(Ms_PGothic, Ui_Font_Points, false, false));
}
