// Draws the playing-card icon at 16 and 32 pixels: a back behind an ace of hearts.
#include "draw/card_icon.h"

#include <QPainter>
#include <array>

#include "draw/card_back.h"
#include "draw/card_face.h"
#include "draw/palette.h"

QImage Draw_Icon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  const bool big = size >= 32;
  // Card boxes in icon pixels: the back to the upper left, the face overlapping it.
  const QRect back = big ? QRect(2, 1, 18, 25) : QRect(1, 0, 9, 12);
  const QRect face = big ? QRect(11, 5, 19, 26) : QRect(5, 3, 11, 13);
  Draw_Back(p, back, big ? 1 : 0, 0.0);  // a lattice would only be noise at this size

  p.fillRect(face, QColor::fromRgb(Ink::Black));
  p.fillRect(face.adjusted(1, 1, -1, -1), QColor::fromRgb(Ink::White));
  if (big) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre = QRectF(face).center();
    p.fillPath(Suit_Path(Suit::Heart, QRectF(centre.x() - 6.0, centre.y() - 5.5, 12.0, 12.0)),
               QColor::fromRgb(Ink::Red));
  } else {
    // Six pixels are too few for a drawn curve, so the small heart is set pixel by pixel.
    constexpr std::array<const char*, 6> heart = {".XX.XX.", "XXXXXXX", "XXXXXXX",
                                                  ".XXXXX.", "..XXX..", "...X..."};
    for (int y = 0; y < static_cast<int>(heart.size()); ++y) {
      for (int x = 0; heart[static_cast<std::size_t>(y)][x] != '\0'; ++x) {
        if (heart[static_cast<std::size_t>(y)][x] == 'X')
          p.fillRect(7 + x, 6 + y, 1, 1, QColor::fromRgb(Ink::Red));
      }
    }
  }
  return icon;
}
