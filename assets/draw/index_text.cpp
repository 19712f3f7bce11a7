// Lays out the rank glyphs of an index in DejaVu Sans Condensed Bold, tightly, by their ink.
#include "draw/index_text.h"

#include <QFont>
#include <QTransform>

namespace {

QFont Index_Font() {
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setBold(true);
  font.setPixelSize(100);
  return font;
}

QPainterPath Glyph(QChar c) {
  QPainterPath p;
  p.addText(0.0, 0.0, Index_Font(), QString(c));
  return p;
}

// The "1" of the ten as printed cards have it: a plain stem with a short flag and no foot, so
// that the "0" beside it keeps most of the narrow index's width. Its units are the font's.
QPainterPath Narrow_One(qreal cap_height) {
  const qreal stem = cap_height * 0.2;
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  p.addRect(QRectF(stem * 0.6, -cap_height, stem, cap_height));
  QPainterPath flag;
  flag.moveTo(stem * 0.6, -cap_height);
  flag.lineTo(0.0, -cap_height * 0.78);
  flag.lineTo(0.0, -cap_height * 0.64);
  flag.lineTo(stem * 0.6, -cap_height * 0.8);
  flag.closeSubpath();
  return p.united(flag);
}

}  // namespace

QPainterPath Index_Text_Path(const QString& text, const QRectF& box) {
  const qreal cap_height = Glyph(QLatin1Char('H')).boundingRect().height();
  const qreal scale = box.height() / cap_height;
  const qreal gap = 0.5 / scale;  // half a board pixel once scaled

  QPainterPath line;
  qreal pen_x = 0.0;
  for (QChar c : text) {
    QPainterPath g = text.size() > 1 && c == QLatin1Char('1') ? Narrow_One(cap_height) : Glyph(c);
    QRectF ink = g.boundingRect();
    // The jack's hook and the queen's tail reach below the line, where the suit stands: the
    // glyph is pressed into the capitals' height, so that a blank line keeps the two apart.
    if (ink.bottom() > 0.0) {
      const qreal press = ink.top() / (ink.top() - ink.bottom());
      g = QTransform(1.0, 0.0, 0.0, press, 0.0, ink.top() * (1.0 - press)).map(g);
      ink = g.boundingRect();
    }
    line.addPath(g.translated(pen_x - ink.left(), 0.0));
    pen_x += ink.width() + gap;
  }
  const qreal width = (pen_x - gap) * scale;
  const qreal squeeze = width > box.width() ? box.width() / width : 1.0;

  QTransform t;
  t.translate(box.center().x() - width * squeeze / 2.0, box.bottom());
  t.scale(scale * squeeze, scale);
  return t.map(line);
}
