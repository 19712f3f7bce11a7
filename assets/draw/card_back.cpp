// Draws the card back as a red field crossed by a white diagonal lattice.
#include "draw/card_back.h"

#include <QPainterPath>

#include "draw/palette.h"

void Draw_Back(QPainter& painter, const QRect& r, int margin, qreal lattice_step) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(r, QColor::fromRgb(Ink::Black));
  painter.fillRect(r.adjusted(1, 1, -1, -1), QColor::fromRgb(Ink::White));
  const QRect field = r.adjusted(1 + margin, 1 + margin, -1 - margin, -1 - margin);
  painter.fillRect(field, QColor::fromRgb(Ink::Red));
  if (lattice_step > 0.0) {
    painter.setClipRect(field);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor::fromRgb(Ink::White), 2.0));
    const qreal span = field.width() + field.height();
    for (qreal d = -span; d < span; d += lattice_step) {
      const QPointF start(field.left() + d, field.top());
      painter.drawLine(start, start + QPointF(span, span));
      painter.drawLine(start, start + QPointF(-span, span));
    }
    // A red band inside the margin keeps the lattice off the edge, like a printed border.
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor::fromRgb(Ink::Red), 1.0));
    painter.setBrush(Qt::NoBrush);
    QRect band = field.adjusted(1, 1, -2, -2);
    painter.drawRect(band);
    painter.drawRect(band.adjusted(1, 1, -1, -1));
  }
  painter.restore();
}
