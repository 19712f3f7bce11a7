// Draws the card sheet and the icon in every size and writes them as the program's asset files.
// Run by hand when the pictures change: pairmind_draw_assets [output folder].
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <array>
#include <cstdio>

#include "draw/card_back.h"
#include "draw/card_face.h"
#include "draw/card_geometry.h"
#include "draw/card_icon.h"
#include "draw/ico_file.h"
#include "draw/palette.h"

namespace {

constexpr int Sheet_Columns = 14;
constexpr int Sheet_Rows = 4;
constexpr int Ranks = 13;
constexpr std::array<Suit, 4> Sheet_Suits = {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club};
// 16 and 32 are the window's and the program file's icon; every size is the desktop's icon.
constexpr std::array Icon_Sizes = {PAIRMIND_ICON_SIZES};
const char* const Index_Font_File = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

QImage Draw_Sheet() {
  QImage sheet(Sheet_Columns * Card_W, Sheet_Rows * Card_H, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  for (int row = 0; row < Sheet_Rows; ++row) {
    for (int rank = 1; rank <= Ranks; ++rank) {
      p.save();
      p.translate((rank - 1) * Card_W, row * Card_H);
      Draw_Face(p, Sheet_Suits[static_cast<std::size_t>(row)], rank);
      p.restore();
    }
  }
  Draw_Back(p, QRect(Ranks * Card_W, 0, Card_W, Card_H), 3, 7.0);
  return sheet;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool Fail(const QString& what) {
  QTextStream(stderr) << "pairmind_draw_assets: cannot write " << what << '\n';
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (QFontDatabase::addApplicationFont(QString::fromLatin1(Index_Font_File)) < 0) {
    QTextStream(stderr) << "pairmind_draw_assets: " << Index_Font_File
                        << " not found; using the closest installed font\n";
  }
  const QString dir =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(PAIRMIND_ASSETS_DIR);
  const QList<QRgb> palette = Picture_Palette();

  const QImage sheet = To_Indexed(Draw_Sheet(), palette);
  bool ok =
      sheet.save(dir + QStringLiteral("/cards.bmp"), "BMP") || Fail(QStringLiteral("cards.bmp"));
  QList<QImage> window_icons;
  for (int size : Icon_Sizes) {
    const QImage icon = To_Indexed(Draw_Icon(size), palette);
    const QString name = QStringLiteral("icon%1.png").arg(size);
    ok = (icon.save(dir + QLatin1Char('/') + name, "PNG") || Fail(name)) && ok;
    if (size <= 32) window_icons.append(icon);
  }
  ok = (Write(dir + QStringLiteral("/pairmind.ico"), Ico_File(window_icons)) ||
        Fail(QStringLiteral("pairmind.ico"))) &&
       ok;
  return ok ? 0 : 1;
}
