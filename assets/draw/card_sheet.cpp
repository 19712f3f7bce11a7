// Draws the card sheet: every face and the back at board size, spread onto the sheet's cells.
#include "draw/card_sheet.h"

#include <QPainter>
#include <array>

#include "draw/card_back.h"
#include "draw/card_face.h"
#include "draw/card_geometry.h"
#include "draw/sheet_spread.h"

namespace {

constexpr int Ranks = Board_Columns;  // the columns before the back
constexpr std::array<Suit, Sheet_Rows> Sheet_Suits = {Suit::Spade, Suit::Heart, Suit::Diamond,
                                                      Suit::Club};
constexpr int Back_Margin = 2;
constexpr int Back_Lattice_Step = 6;

// A board-size cell at scale, painted by draw in board units.
template <typename Draw>
QImage Board_Cell(int scale, Draw draw) {
  QImage cell(Cell_W * scale, Cell_H * scale, QImage::Format_RGB32);
  cell.fill(Qt::white);
  QPainter p(&cell);
  p.scale(scale, scale);
  draw(p);
  return cell;
}

}  // namespace

QImage Draw_Sheet(int scale) {
  const QSize sheet_cell(Card_W * scale, Card_H * scale);
  QImage sheet(Sheet_Columns * sheet_cell.width(), Sheet_Rows * sheet_cell.height(),
               QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  const auto place = [&](int column, int row, const QImage& cell) {
    p.drawImage(column * sheet_cell.width(), row * sheet_cell.height(),
                Spread_Cell(cell, sheet_cell));
  };
  for (int row = 0; row < Sheet_Rows; ++row) {
    const Suit suit = Sheet_Suits[static_cast<std::size_t>(row)];
    for (int rank = 1; rank <= Ranks; ++rank) {
      place(rank - 1, row,
            Board_Cell(scale, [&](QPainter& cell) { Draw_Face(cell, suit, rank, scale); }));
    }
  }
  place(Ranks, 0, Board_Cell(scale, [](QPainter& cell) {
          Draw_Back(cell, QRect(0, 0, Cell_W, Cell_H), Back_Margin, Back_Lattice_Step);
        }));
  return sheet;
}
