// Draws a card face at the board's size: the ground, the index twice, and the pips as on real
// cards, placed symmetrically on whole pixels so that their straight edges stay sharp.
#include "draw/card_face.h"

#include <QPainterPath>
#include <array>
#include <vector>

#include "draw/card_geometry.h"
#include "draw/court_figure.h"
#include "draw/index_glyphs.h"
#include "draw/index_text.h"
#include "draw/palette.h"

namespace {

const std::array<QString, 13> Rank_Text = {
    QStringLiteral("A"), QStringLiteral("2"),  QStringLiteral("3"), QStringLiteral("4"),
    QStringLiteral("5"), QStringLiteral("6"),  QStringLiteral("7"), QStringLiteral("8"),
    QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("J"), QStringLiteral("Q"),
    QStringLiteral("K")};

// Pip columns and rows, in board pixels, symmetric about the card's centre (25.5, 38). A pip
// of odd width centred on a half pixel has its sides on whole pixels.
constexpr qreal Left = 15.5;
constexpr qreal Centre = 25.5;
constexpr qreal Right = 35.5;
constexpr qreal Middle = 38.0;
constexpr std::array<qreal, 4> Four_Rows = {12.0, 29.0, 47.0, 64.0};
constexpr qreal Top = Four_Rows[0];
constexpr qreal Bottom = Four_Rows[3];
constexpr qreal Pip_W = 11.0;
constexpr qreal Pip_H = 12.0;
constexpr qreal Ace_W = 25.0;
constexpr qreal Ace_H = 28.0;

struct Pip {
  qreal x;
  qreal y;
};

std::vector<Pip> Pips(int rank) {
  const std::vector<Pip> corners = {{Left, Top}, {Right, Top}, {Left, Bottom}, {Right, Bottom}};
  std::vector<Pip> sides = corners;
  sides.insert(sides.end(), {{Left, Middle}, {Right, Middle}});
  std::vector<Pip> columns;
  for (qreal y : Four_Rows) columns.insert(columns.end(), {{Left, y}, {Right, y}});
  // Halfway between the top row and the middle one, and its mirror image.
  constexpr qreal upper = 25.0;
  constexpr qreal lower = 2 * Middle - upper;

  switch (rank) {
    case 2:
      return {{Centre, Top}, {Centre, Bottom}};
    case 3:
      return {{Centre, Top}, {Centre, Middle}, {Centre, Bottom}};
    case 4:
      return corners;
    case 5: {
      std::vector<Pip> five = corners;
      five.push_back({Centre, Middle});
      return five;
    }
    case 6:
      return sides;
    case 7:
      sides.push_back({Centre, upper});
      return sides;
    case 8:
      sides.insert(sides.end(), {{Centre, upper}, {Centre, lower}});
      return sides;
    case 9:
      columns.push_back({Centre, Middle});
      return columns;
    case 10:
      // Between the first two rows and between the last two, on whole pixels.
      columns.insert(columns.end(), {{Centre, 21.0}, {Centre, 2 * Middle - 21.0}});
      return columns;
    default:
      return {};
  }
}

// A symbol centred on centre; those below the middle stand on their heads as on real cards.
void Draw_Symbol(QPainter& painter, Suit s, QPointF centre, qreal w, qreal h, bool upside_down) {
  painter.save();
  painter.translate(centre);
  if (upside_down) painter.rotate(180.0);
  painter.fillPath(Suit_Path(s, QRectF(-w / 2, -h / 2, w, h)), Suit_Colour(s));
  painter.restore();
}

void Draw_Index(QPainter& painter, Suit s, int rank, int scale) {
  const QColor colour = Suit_Colour(s);
  if (scale == 1) {
    Draw_Rank_Glyph(painter, rank, Index_Rank_Box, colour);
    Draw_Suit_Glyph(painter, s, Index_Suit_Box, colour);
    return;
  }
  painter.fillPath(
      Index_Text_Path(Rank_Text[static_cast<std::size_t>(rank - 1)], QRectF(Index_Rank_Box)),
      colour);
  painter.fillPath(Suit_Path(s, QRectF(Index_Suit_Box)), colour);
}

}  // namespace

QColor Suit_Colour(Suit s) { return QColor::fromRgb(Is_Red(s) ? Ink::Red : Ink::Black); }

void Draw_Card_Ground(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(QRectF(0, 0, Cell_W, Cell_H), QColor::fromRgb(Ink::White));
  const QColor black = QColor::fromRgb(Ink::Black);
  painter.fillRect(QRectF(1, 0, Cell_W - 2, 1), black);
  painter.fillRect(QRectF(1, Cell_H - 1, Cell_W - 2, 1), black);
  painter.fillRect(QRectF(0, 1, 1, Cell_H - 2), black);
  painter.fillRect(QRectF(Cell_W - 1, 1, 1, Cell_H - 2), black);
  painter.restore();
}

void Draw_Face(QPainter& painter, Suit s, int rank, int scale) {
  Draw_Card_Ground(painter);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (int turn = 0; turn < 2; ++turn) {
    Draw_Index(painter, s, rank, scale);
    painter.translate(Cell_W, Cell_H);
    painter.rotate(180.0);
  }
  if (rank == 1) {
    Draw_Symbol(painter, s, QPointF(Centre, Middle), Ace_W, Ace_H, false);
  } else if (rank <= 10) {
    for (const Pip& p : Pips(rank)) Draw_Symbol(painter, s, {p.x, p.y}, Pip_W, Pip_H, p.y > Middle);
  } else {
    Draw_Court(painter, s, rank);
  }
  painter.restore();
}
