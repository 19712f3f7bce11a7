// Draws the playing-card icon at any size: a back behind an ace of hearts.
#include "draw/card_icon.h"

#include <QPainter>
#include <array>

#include "draw/card_back.h"
#include "draw/palette.h"
#include "draw/suit_shapes.h"

namespace {

// The face card: a black outline of `line` pixels around a white ground.
void Draw_Face_Ground(QPainter& p, const QRect& face, int line) {
  p.fillRect(face, QColor::fromRgb(Ink::Black));
  p.fillRect(face.adjusted(line, line, -line, -line), QColor::fromRgb(Ink::White));
}

void Draw_Heart(QPainter& p, const QRectF& box) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillPath(Suit_Path(Suit::Heart, box), QColor::fromRgb(Ink::Red));
  p.restore();
}

// Six pixels are too few for a drawn curve, so the small heart is set pixel by pixel.
void Draw_Icon16(QPainter& p) {
  Draw_Back(p, QRect(1, 0, 9, 12), 0, 0.0);
  Draw_Face_Ground(p, QRect(5, 3, 11, 13), 1);
  constexpr std::array<const char*, 6> heart = {".XX.XX.", "XXXXXXX", "XXXXXXX",
                                                ".XXXXX.", "..XXX..", "...X..."};
  for (int y = 0; y < static_cast<int>(heart.size()); ++y) {
    for (int x = 0; heart[static_cast<std::size_t>(y)][x] != '\0'; ++x) {
      if (heart[static_cast<std::size_t>(y)][x] == 'X')
        p.fillRect(7 + x, 6 + y, 1, 1, QColor::fromRgb(Ink::Red));
    }
  }
}

// The 32-pixel drawing, its boxes stretched to size; a lattice would only be noise here.
void Draw_Icon32(QPainter& p, int size) {
  const qreal s = size / 32.0;
  const auto box = [s](qreal x, qreal y, qreal w, qreal h) {
    const QPoint top_left(qRound(x * s), qRound(y * s));
    return QRect(top_left, QPoint(qRound((x + w) * s) - 1, qRound((y + h) * s) - 1));
  };
  const QRect back = box(2, 1, 18, 25);
  const QRect face = box(11, 5, 19, 26);
  Draw_Back(p, back, 1, 0.0);
  Draw_Face_Ground(p, face, 1);
  const QPointF centre = QRectF(face).center();
  Draw_Heart(p, QRectF(centre.x() - 6.0 * s, centre.y() - 5.5 * s, 12.0 * s, 12.0 * s));
}

// The 128-pixel drawing, whose back is the card sheet's back at the sheet's own scale; other
// sizes from 128 up scale the painter, so outlines thicken with the picture and stay sharp.
void Draw_Icon128(QPainter& p, int size) {
  p.scale(size / 128.0, size / 128.0);
  const QRect back(8, 4, 72, 100);
  const QRect face(44, 20, 76, 104);
  Draw_Back(p, back, 3, 7.0);
  Draw_Face_Ground(p, face, 2);
  const QPointF centre = QRectF(face).center();
  Draw_Heart(p, QRectF(centre.x() - 24.0, centre.y() - 22.0, 48.0, 48.0));
}

}  // namespace

QImage Draw_Icon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  if (size == 16) {
    Draw_Icon16(p);
  } else if (size < 128) {
    Draw_Icon32(p, size);
  } else {
    Draw_Icon128(p, size);
  }
  return icon;
}
