// The application's default font, made able to show the Japanese captions of the buttons.
#include "window/japanese_ui_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include "window/japanese_fonts.h"

void Use_Japanese_Ui_Font() {
  const QFont current = QApplication::font();
  const QString family = QFontInfo(current).family();
  if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese)) return;
  QFont japanese = Japanese_Font(Ms_PGothic, current.pointSizeF(), false, false);
  QApplication::setFont(japanese);
}
