// Vector outlines of the four suit symbols, drawn in a unit square and mapped onto a box.
#include "draw/suit_shapes.h"

#include <QTransform>

namespace {

// Runs from the bottom tip up the left side to the cleft at (0.5, 0.19), then down the right; the
// right half mirrors the left (x becomes 1 - x), so change control points in pairs.
QPainterPath Heart_Unit() {
  QPainterPath p;
  p.moveTo(0.5, 1.0);
  p.cubicTo(0.38, 0.80, 0.0, 0.58, 0.0, 0.29);
  p.cubicTo(0.0, 0.08, 0.16, 0.0, 0.27, 0.0);
  p.cubicTo(0.40, 0.0, 0.47, 0.09, 0.5, 0.19);
  p.cubicTo(0.53, 0.09, 0.60, 0.0, 0.73, 0.0);
  p.cubicTo(0.84, 0.0, 1.0, 0.08, 1.0, 0.29);
  p.cubicTo(1.0, 0.58, 0.62, 0.80, 0.5, 1.0);
  p.closeSubpath();
  return p;
}

// The control points lie inside the straight edges, so the sides curve inwards; the width is only
// 0.08 to 0.92 of the box.
QPainterPath Diamond_Unit() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.quadTo(0.72, 0.30, 0.92, 0.5);
  p.quadTo(0.72, 0.70, 0.5, 1.0);
  p.quadTo(0.28, 0.70, 0.08, 0.5);
  p.quadTo(0.28, 0.30, 0.5, 0.0);
  p.closeSubpath();
  return p;
}

// The foot shared by spade and club: a flared stem under the symbol's centre.
QPainterPath Stem_Unit() {
  QPainterPath p;
  p.moveTo(0.46, 0.56);
  p.quadTo(0.44, 0.88, 0.24, 1.0);
  p.lineTo(0.76, 1.0);
  p.quadTo(0.56, 0.88, 0.54, 0.56);
  p.closeSubpath();
  return p;
}

// The body ends at y 0.84 and its notch at 0.70; the stem starts higher, at 0.56, so the union
// leaves no gap.
QPainterPath Spade_Unit() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.cubicTo(0.62, 0.18, 1.0, 0.36, 1.0, 0.60);
  p.cubicTo(1.0, 0.76, 0.88, 0.84, 0.75, 0.84);
  p.cubicTo(0.63, 0.84, 0.55, 0.78, 0.5, 0.70);
  p.cubicTo(0.45, 0.78, 0.37, 0.84, 0.25, 0.84);
  p.cubicTo(0.12, 0.84, 0.0, 0.76, 0.0, 0.60);
  p.cubicTo(0.0, 0.36, 0.38, 0.18, 0.5, 0.0);
  p.closeSubpath();
  return p.united(Stem_Unit());
}

QPainterPath Club_Unit() {
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);  // the three lobes overlap; they must not cancel out
  p.addEllipse(QPointF(0.5, 0.24), 0.24, 0.24);
  p.addEllipse(QPointF(0.24, 0.60), 0.24, 0.24);
  p.addEllipse(QPointF(0.76, 0.60), 0.24, 0.24);
  // The lower lobes end at x 0.48 and 0.52; this block closes the slit between them and takes in
  // the stem's top.
  QPainterPath core;
  core.addRect(QRectF(0.36, 0.36, 0.28, 0.26));
  return p.united(core).united(Stem_Unit());
}

}  // namespace

QPainterPath Suit_Path(Suit s, const QRectF& box) {
  QPainterPath unit;
  switch (s) {
    case Suit::Spade:
      unit = Spade_Unit();
      break;
    case Suit::Heart:
      unit = Heart_Unit();
      break;
    case Suit::Diamond:
      unit = Diamond_Unit();
      break;
    case Suit::Club:
      unit = Club_Unit();
      break;
  }
  QTransform t;
  // Qt applies the later call first: points are scaled, then moved. In a 30 x 40 box at (10, 20),
  // (0.5, 1.0) lands on (25, 60).
  t.translate(box.x(), box.y());
  t.scale(box.width(), box.height());
  return t.map(unit);
}

bool Is_Red(Suit s) { return s == Suit::Heart || s == Suit::Diamond; }
