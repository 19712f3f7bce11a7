// Draws a card face: the ground, the rank and suit index twice, and the pips as on real cards.
#include "draw/card_face.h"

#include <QPainterPath>
#include <array>
#include <vector>

#include "draw/card_geometry.h"
#include "draw/court_figure.h"
#include "draw/index_text.h"
#include "draw/palette.h"

namespace {

const std::array<QString, 13> Rank_Text = {
    QStringLiteral("A"), QStringLiteral("2"),  QStringLiteral("3"), QStringLiteral("4"),
    QStringLiteral("5"), QStringLiteral("6"),  QStringLiteral("7"), QStringLiteral("8"),
    QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("J"), QStringLiteral("Q"),
    QStringLiteral("K")};

// Pip columns and the top and bottom pip rows, in cell pixels.
constexpr qreal Left = 25.0;
constexpr qreal Centre = 35.5;
constexpr qreal Right = 46.0;
constexpr qreal Top = 16.0;
constexpr qreal Bottom = 80.0;
constexpr qreal Pip_W = 12.0;
constexpr qreal Pip_H = 13.0;
constexpr qreal Ace_W = 28.0;
constexpr qreal Ace_H = 30.0;

struct Pip {
  qreal x;
  qreal row;  // 0 top .. 1 bottom
};

std::vector<Pip> Pips(int rank) {
  constexpr qreal third = 1.0 / 3.0;
  const std::vector<Pip> corners = {{Left, 0}, {Right, 0}, {Left, 1}, {Right, 1}};
  const std::vector<Pip> sides = {{Left, 0},    {Right, 0}, {Left, 0.5},
                                  {Right, 0.5}, {Left, 1},  {Right, 1}};
  const std::vector<Pip> columns = {{Left, 0},      {Right, 0},        {Left, third},
                                    {Right, third}, {Left, 2 * third}, {Right, 2 * third},
                                    {Left, 1},      {Right, 1}};
  std::vector<Pip> pips;
  const auto add = [&pips](const std::vector<Pip>& more) {
    pips.insert(pips.end(), more.begin(), more.end());
  };
  switch (rank) {
    case 2:
      add({{Centre, 0}, {Centre, 1}});
      break;
    case 3:
      add({{Centre, 0}, {Centre, 0.5}, {Centre, 1}});
      break;
    case 4:
      add(corners);
      break;
    case 5:
      add(corners);
      add({{Centre, 0.5}});
      break;
    case 6:
      add(sides);
      break;
    case 7:
      add(sides);
      add({{Centre, 0.25}});
      break;
    case 8:
      add(sides);
      add({{Centre, 0.25}, {Centre, 0.75}});
      break;
    case 9:
      add(columns);
      add({{Centre, 0.5}});
      break;
    case 10:
      add(columns);
      add({{Centre, third / 2}, {Centre, 1 - third / 2}});
      break;
    default:
      break;
  }
  return pips;
}

// A symbol centred on (cx, cy); those in the lower half stand on their heads as on real cards.
void Draw_Symbol(QPainter& painter, Suit s, QPointF centre, qreal w, qreal h, bool upside_down) {
  painter.save();
  painter.translate(centre);
  if (upside_down) painter.rotate(180.0);
  painter.fillPath(Suit_Path(s, QRectF(-w / 2, -h / 2, w, h)), Suit_Colour(s));
  painter.restore();
}

void Draw_Index(QPainter& painter, Suit s, int rank) {
  const QColor colour = Suit_Colour(s);
  painter.fillPath(Index_Text_Path(Rank_Text[static_cast<std::size_t>(rank - 1)], Index_Rank_Box),
                   colour);
  painter.fillPath(Suit_Path(s, Index_Suit_Box), colour);
}

}  // namespace

QColor Suit_Colour(Suit s) { return QColor::fromRgb(Is_Red(s) ? Ink::Red : Ink::Black); }

void Draw_Card_Ground(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(0, 0, Card_W, Card_H, QColor::fromRgb(Ink::White));
  const QColor black = QColor::fromRgb(Ink::Black);
  painter.fillRect(1, 0, Card_W - 2, 1, black);
  painter.fillRect(1, Card_H - 1, Card_W - 2, 1, black);
  painter.fillRect(0, 1, 1, Card_H - 2, black);
  painter.fillRect(Card_W - 1, 1, 1, Card_H - 2, black);
  painter.restore();
}

void Draw_Face(QPainter& painter, Suit s, int rank) {
  Draw_Card_Ground(painter);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (int turn = 0; turn < 2; ++turn) {
    Draw_Index(painter, s, rank);
    painter.translate(Card_W, Card_H);
    painter.rotate(180.0);
  }
  if (rank == 1) {
    Draw_Symbol(painter, s, QPointF(Centre, (Top + Bottom) / 2), Ace_W, Ace_H, false);
  } else if (rank <= 10) {
    for (const Pip& p : Pips(rank)) {
      const qreal y = Top + (Bottom - Top) * p.row;
      Draw_Symbol(painter, s, QPointF(p.x, y), Pip_W, Pip_H, p.row > 0.5);
    }
  } else {
    Draw_Court(painter, s, rank);
  }
  painter.restore();
}
