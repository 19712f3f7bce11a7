// The keyboard's focus cursor: a frame drawn over one board cell while the board has focus.
#include "window/input/focus_cursor.h"

#include <QPainter>
#include <QRegion>

#include "window/drawing/board_cells.h"
#include "window/look/window_colours.h"

namespace {

// Black, yellow, black: the frame stands out on the green table, on a back and on a face.
constexpr int Edge_Width = 1;
constexpr int Band_Width = 2;
const QColor& Edge_Colour = Black;
const QColor& Band_Colour = Pure_Yellow;

// A face's index, rank over suit, lies inside the card's outline within the 9-pixel column a
// pile leaves in view and above row 22, and again turned at the bottom right. There only the
// outer edge of the frame runs, so both indexes of the card under the cursor stay readable.
constexpr QSize Index_Corner{8, 21};

}  // namespace

FocusCursor::FocusCursor(QWidget& board) : QWidget(&board) {
  setObjectName(QStringLiteral("focus_cursor"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  resize(Board_Cells::Width, Board_Cells::Height);
  hide();
}

void FocusCursor::Move_To(int x, int y) { move(Board_Cells::Rect(x, y).topLeft()); }

void FocusCursor::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect ring = rect();
  const QRect inside = ring.adjusted(Edge_Width, Edge_Width, -Edge_Width, -Edge_Width);
  QRegion band(ring);
  band -= QRect(inside.topLeft(), Index_Corner);
  band -= QRect(
      inside.bottomRight() - QPoint(Index_Corner.width(), Index_Corner.height()) + QPoint(1, 1),
      Index_Corner);
  painter.setClipRegion(band);
  const auto frame = [&](int width, const QColor& colour) {
    for (int i = 0; i < width; ++i) {
      painter.setPen(colour);
      painter.drawRect(ring.adjusted(0, 0, -1, -1));
      ring.adjust(1, 1, -1, -1);
    }
  };
  frame(Edge_Width, Edge_Colour);
  frame(Band_Width, Band_Colour);
  frame(Edge_Width, Edge_Colour);
}
