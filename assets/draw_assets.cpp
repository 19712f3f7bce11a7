// Draws the card sheets and the icon in every size and writes them as the program's asset files.
// Run by hand when the pictures change: pairmind_draw_assets [output folder].
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <array>
#include <cstdio>

#include "draw/card_icon.h"
#include "draw/card_sheet.h"
#include "draw/ico_file.h"
#include "draw/palette.h"

namespace {

// 16 and 32 are the window's and the program file's icon; every size is the desktop's icon.
constexpr std::array Icon_Sizes = {PAIRMIND_ICON_SIZES};
const char* const Index_Font_File = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";

// The sheet's scales: 1 is the program's own sheet, the others give the same cards more detail for
// screens that scale the window.
constexpr std::array<int, 3> Sheet_Scales = {1, 2, 3};

QString Sheet_File(int scale) {
  return scale == 1 ? QStringLiteral("cards.bmp") : QStringLiteral("cards@%1x.bmp").arg(scale);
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

  bool ok = true;
  for (int scale : Sheet_Scales) {
    const QString file = Sheet_File(scale);
    ok =
        (To_Indexed(Draw_Sheet(scale), palette).save(dir + u'/' + file, "BMP") || Fail(file)) && ok;
  }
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
