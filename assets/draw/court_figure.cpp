// Draws a simple court bust (headgear, face, robe, an emblem) and its 180° turned twin.
#include "draw/court_figure.h"

#include <QPainterPath>
#include <QPolygonF>

#include "draw/card_face.h"
#include "draw/card_geometry.h"
#include "draw/palette.h"

namespace {

// The figure is drawn in a card of its own, 71 x 96 units, inside this frame; Draw_Court maps
// that frame onto the face's court frame.
constexpr qreal Figure_W = 71.0;
constexpr qreal Figure_H = 96.0;
constexpr QRectF Figure_Frame{19.0, 6.0, 33.0, 84.0};
constexpr qreal Mid_X = Figure_W / 2.0;
constexpr qreal Mid_Y = Figure_H / 2.0;
constexpr int Jack = 11;
constexpr int Queen = 12;

QColor C(QRgb rgb) { return QColor::fromRgb(rgb); }

QPen Outline(qreal width = 1.0) { return QPen(C(Ink::Black), width); }

void Draw_Robe(QPainter& p, Suit s) {
  QPainterPath robe;
  robe.moveTo(21.0, Mid_Y + 1.0);
  robe.lineTo(21.0, 42.0);
  robe.quadTo(22.0, 35.0, Mid_X, 33.5);
  robe.quadTo(49.0, 35.0, 50.0, 42.0);
  robe.lineTo(50.0, Mid_Y + 1.0);
  robe.closeSubpath();
  p.setPen(Outline());
  p.setBrush(Suit_Colour(s));
  p.drawPath(robe);
  // A blue front panel and a gold collar tell the figure from the frame at a glance.
  p.setBrush(C(Ink::Blue));
  p.drawRect(QRectF(31.5, 37.0, 8.0, Mid_Y - 36.0));
  p.setBrush(C(Ink::Gold));
  p.drawPolygon(QPolygonF(
      {QPointF(28.0, 34.5), QPointF(43.0, 34.5), QPointF(39.5, 39.0), QPointF(31.5, 39.0)}));
}

void Draw_Face_Oval(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(C(Ink::Skin));
  p.drawEllipse(QPointF(Mid_X, 25.5), 6.0, 7.0);
  p.setPen(Qt::NoPen);
  p.setBrush(C(Ink::Black));
  p.drawEllipse(QPointF(33.0, 24.5), 1.0, 1.1);
  p.drawEllipse(QPointF(38.0, 24.5), 1.0, 1.1);
  p.setPen(QPen(C(Ink::Red), 1.2));
  p.drawLine(QPointF(34.0, 29.0), QPointF(37.0, 29.0));
}

void Draw_King(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(C(Ink::Gold));
  // The beard hangs below the face, so it goes first.
  QPainterPath beard;
  beard.moveTo(29.8, 26.0);
  beard.quadTo(30.0, 34.0, Mid_X, 36.5);
  beard.quadTo(41.0, 34.0, 41.2, 26.0);
  beard.closeSubpath();
  p.drawPath(beard);
  Draw_Face_Oval(p);
  p.setPen(Outline());
  p.setBrush(C(Ink::Gold));
  p.drawPolygon(
      QPolygonF({QPointF(28.5, 19.0), QPointF(28.5, 9.5), QPointF(32.0, 14.0), QPointF(Mid_X, 8.0),
                 QPointF(39.0, 14.0), QPointF(42.5, 9.5), QPointF(42.5, 19.0)}));
  p.setPen(QPen(C(Ink::Red), 1.6));
  p.drawLine(QPointF(30.0, 17.0), QPointF(41.0, 17.0));
  // A sword held upright.
  p.setPen(QPen(C(Ink::Black), 2.0));
  p.drawLine(QPointF(46.5, 9.0), QPointF(46.5, 40.0));
  p.setPen(QPen(C(Ink::Gold), 2.0));
  p.drawLine(QPointF(43.5, 34.0), QPointF(49.5, 34.0));
}

void Draw_Queen(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(C(Ink::Gold));
  // Long hair falls beside the face.
  p.drawRoundedRect(QRectF(27.5, 19.0, 16.0, 17.0), 5.0, 5.0);
  Draw_Face_Oval(p);
  p.setPen(Outline());
  p.setBrush(C(Ink::Gold));
  p.drawRect(QRectF(29.5, 15.5, 12.0, 3.5));
  for (qreal x : {30.5, Mid_X, 40.5}) p.drawEllipse(QPointF(x, 13.0), 2.0, 2.0);
  // A flower on a stem.
  p.setPen(QPen(C(Ink::Black), 1.6));
  p.drawLine(QPointF(46.5, 44.0), QPointF(46.5, 30.0));
  p.setPen(Outline());
  p.setBrush(C(Ink::Red));
  p.drawEllipse(QPointF(46.5, 28.0), 3.0, 3.0);
  p.setBrush(C(Ink::Gold));
  p.drawEllipse(QPointF(46.5, 28.0), 1.2, 1.2);
}

void Draw_Jack(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(C(Ink::Gold));
  // Short hair under a flat cap with a feather.
  p.drawRoundedRect(QRectF(28.5, 18.0, 14.0, 11.0), 3.0, 3.0);
  Draw_Face_Oval(p);
  p.setPen(Outline());
  p.setBrush(C(Ink::Blue));
  p.drawRoundedRect(QRectF(27.0, 13.0, 17.0, 6.5), 3.0, 3.0);
  p.setBrush(C(Ink::Gold));
  p.drawRect(QRectF(29.0, 17.0, 13.0, 2.5));
  p.setPen(QPen(C(Ink::Red), 2.0));
  QPainterPath feather;
  feather.moveTo(40.0, 14.0);
  feather.quadTo(45.0, 8.0, 49.0, 9.5);
  p.setBrush(Qt::NoBrush);
  p.drawPath(feather);
  // A staff with a gold knob.
  p.setPen(QPen(C(Ink::Black), 2.0));
  p.drawLine(QPointF(47.5, 22.0), QPointF(47.5, 46.0));
  p.setPen(Outline());
  p.setBrush(C(Ink::Gold));
  p.drawEllipse(QPointF(47.5, 20.0), 2.5, 2.5);
}

void Draw_Half(QPainter& p, Suit s, int rank) {
  Draw_Robe(p, s);
  if (rank == Jack) {
    Draw_Jack(p);
  } else if (rank == Queen) {
    Draw_Queen(p);
  } else {
    Draw_King(p);
  }
  p.fillPath(Suit_Path(s, QRectF(21.0, 8.0, 7.0, 8.0)), Suit_Colour(s));
}

}  // namespace

void Draw_Court(QPainter& painter, Suit s, int rank) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.save();
  painter.translate(Court_Frame.topLeft());
  painter.scale(Court_Frame.width() / Figure_Frame.width(),
                Court_Frame.height() / Figure_Frame.height());
  painter.translate(-Figure_Frame.topLeft());
  for (int turn = 0; turn < 2; ++turn) {
    painter.save();
    if (turn == 1) {
      painter.translate(Figure_W, Figure_H);
      painter.rotate(180.0);
    }
    painter.setClipRect(QRectF(Figure_Frame.left(), Figure_Frame.top(), Figure_Frame.width(),
                               Mid_Y - Figure_Frame.top()));
    Draw_Half(painter, s, rank);
    painter.restore();
  }
  // A gold belt where the two halves meet.
  painter.fillRect(QRectF(21.0, Mid_Y - 1.5, 29.0, 3.0), C(Ink::Gold));
  painter.restore();
  // The frame one whole pixel wide along the frame's outer pixels, so that it stays sharp.
  painter.setPen(QPen(Suit_Colour(s), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(Court_Frame.adjusted(0.5, 0.5, -0.5, -0.5));
  painter.restore();
}
