// Draws the card back as a red field crossed by a white diagonal lattice.
#include "draw/card_back.h"

#include "draw/palette.h"

void Draw_Back(QPainter& painter, const QRect& r, int margin, qreal lattice_step) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(r, QColor::fromRgb(Ink::Black));
  painter.fillRect(r.adjusted(1, 1, -1, -1), QColor::fromRgb(Ink::White));
  const QRect field = r.adjusted(1 + margin, 1 + margin, -1 - margin, -1 - margin);
  painter.fillRect(field, QColor::fromRgb(Ink::Red));
  const int step = qRound(lattice_step);
  if (step > 0) {
    // A red band two units wide keeps the lattice off the edge, like a printed border. The lines
    // run through unit centres at 45 degrees, so each row of units has its crossing in the same
    // place and the pattern stays regular. A unit of one pixel takes them as whole pixels;
    // larger units smooth their edges rather than draw them as stairs of whole units.
    const QRect lattice = field.adjusted(2, 2, -2, -2);
    painter.setClipRect(lattice);
    painter.setRenderHint(QPainter::Antialiasing, painter.deviceTransform().m11() > 1.0);
    painter.setPen(QPen(QColor::fromRgb(Ink::White), 1.0, Qt::SolidLine, Qt::FlatCap));
    const int span = lattice.width() + lattice.height();
    for (int d = -span; d < span; d += step) {
      const QPointF start(lattice.left() + d + 0.5, lattice.top() + 0.5);
      painter.drawLine(start, start + QPointF(span, span));
      painter.drawLine(start + QPointF(1.0, 0.0), start + QPointF(1.0 - span, span));
    }
  }
  painter.restore();
}
