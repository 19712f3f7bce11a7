// Builds the pictures' palette and maps drawn pixels onto it by nearest colour.
#include "draw/palette.h"

#include <QHash>
#include <array>
#include <limits>

namespace {

constexpr std::array<QRgb, 6> Key_Colours = {Ink::White, Ink::Black, Ink::Red,
                                             Ink::Gold,  Ink::Blue,  Ink::Skin};
constexpr int Blend_Steps = 16;

// Mixes each channel in whole numbers, rounding down: from 0 to 255 at step 4 gives 255 * 4 / 16 =
// 63.
QRgb Blend(QRgb a, QRgb b, int step) {
  const auto mix = [step](int x, int y) {
    return (x * (Blend_Steps - step) + y * step) / Blend_Steps;
  };
  return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

int Distance(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b);
  const int dg = qGreen(a) - qGreen(b);
  const int db = qBlue(a) - qBlue(b);
  return dr * dr + dg * dg + db * db;
}

}  // namespace

// Entry 0 is the transparent one, then come the six key colours and 15 blends for each of their 15
// pairs: 1 + 6 + 225 = 232 entries. A seventh key colour would need 323 and no longer fit an 8-bit
// index.
QList<QRgb> Picture_Palette() {
  QList<QRgb> palette{qRgba(0, 0, 0, 0)};
  for (QRgb key : Key_Colours) palette.append(key);
  for (std::size_t i = 0; i < Key_Colours.size(); ++i) {
    for (std::size_t j = i + 1; j < Key_Colours.size(); ++j) {
      for (int step = 1; step < Blend_Steps; ++step) {
        palette.append(Blend(Key_Colours[i], Key_Colours[j], step));
      }
    }
  }
  Q_ASSERT(palette.size() <= 256);
  return palette;
}

QImage To_Indexed(const QImage& picture, const QList<QRgb>& palette) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  QImage indexed(argb.size(), QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  // Remembers the answer for each colour already met, so the palette is searched once per distinct
  // pixel value.
  QHash<QRgb, uchar> nearest;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb px = argb.pixel(x, y);
      uchar index = 0;
      // Pixels less than half opaque keep index 0, the transparent entry.
      if (qAlpha(px) >= 128) {
        const auto found = nearest.constFind(px);
        if (found != nearest.constEnd()) {
          index = *found;
        } else {
          int best = std::numeric_limits<int>::max();
          // The search skips entry 0, so an opaque black pixel cannot turn transparent. On a tie
          // the lower index wins, which puts key colours before blends.
          for (qsizetype i = 1; i < palette.size(); ++i) {
            const int d = Distance(px, palette[i]);
            if (d < best) {
              best = d;
              index = static_cast<uchar>(i);
            }
          }
          nearest.insert(px, index);
        }
      }
      indexed.setPixel(x, y, index);
    }
  }
  return indexed;
}
