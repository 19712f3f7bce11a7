// Pixel helpers for the board tests, written independently of the painting code.
#include "board_pixels.h"

#include <QScreen>
#include <QWindow>

QImage Block(const QImage& image, QRect r) {
  return image.copy(r).convertToFormat(QImage::Format_RGB32);
}

// Block's RGB32 conversion makes each pixel read back with alpha 0xff, so colour must carry 0xff
// alpha too or nothing matches.
int Count_Of(const QImage& image, QRect r, QRgb colour) {
  const QImage b = Block(image, r);
  int n = 0;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) n += b.pixel(x, y) == colour ? 1 : 0;
  }
  return n;
}

bool All_Of(const QImage& image, QRect r, QRgb colour) {
  return Count_Of(image, r, colour) == r.width() * r.height();
}

QImage Nearest_Shrink(const QImage& image, QRect from, QSize size) {
  QImage out(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    // The centre of target row y lies at (2y + 1) * from.height() / (2 * size.height()) source
    // rows; the -1 sends an exact boundary to the row above. Shrinking 4 rows to 2 samples rows 3
    // / 4 = 0 and 11 / 4 = 2, where without it they would be 1 and 3.
    const int sy = ((2 * y + 1) * from.height() - 1) / (2 * size.height());
    for (int x = 0; x < size.width(); ++x) {
      const int sx = ((2 * x + 1) * from.width() - 1) / (2 * size.width());
      out.setPixel(x, y, image.pixel(from.x() + sx, from.y() + sy));
    }
  }
  return out;
}

QImage Sheet_Rgb32() {
  return QImage(QStringLiteral(":/assets/cards.bmp")).convertToFormat(QImage::Format_RGB32);
}

QImage On_Screen(QWidget& w) {
  // The grab goes through the top-level window's id, so w's corner is needed in that window's
  // coordinates; calling winId() on a child would turn it into a native window.
  const QPoint at = w.mapTo(w.window(), QPoint(0, 0));
  return w.screen()
      ->grabWindow(w.window()->winId(), at.x(), at.y(), w.width(), w.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}
