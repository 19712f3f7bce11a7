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

}  // namespace

QPainterPath Index_Text_Path(const QString& text, const QRectF& box) {
  const qreal cap_height = Glyph(QLatin1Char('H')).boundingRect().height();
  const qreal scale = box.height() / cap_height;
  const qreal gap = 0.5 / scale;  // half a board pixel once scaled

  QPainterPath line;
  qreal pen_x = 0.0;
  for (QChar c : text) {
    const QPainterPath g = Glyph(c);
    const QRectF ink = g.boundingRect();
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
