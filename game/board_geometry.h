// The board's geometry: 13 x 4 cells of 51 x 76 pixels, where a cell lies in board pixels and in
// reading order, how the piles lay their cards, and the card sheet the cells are copied from.
#pragma once

#include <cmath>
#include <cstdint>

constexpr int Board_Columns = 13;
constexpr int Board_Rows = 4;
constexpr int Cell_Width = 51;
constexpr int Cell_Height = 76;
constexpr int Board_Width = Board_Columns * Cell_Width;  // 663
constexpr int Board_Height = Board_Rows * Cell_Height;   // 304
constexpr int Cell_Count = Board_Columns * Board_Rows;   // 52

// Cell (x, y), column 1..13 and row 1..4, as an index 0..51 in reading order, and back.
constexpr bool Is_Cell(int x, int y) {
  return x >= 1 && x <= Board_Columns && y >= 1 && y <= Board_Rows;
}
constexpr int Cell_Index(int x, int y) { return (y - 1) * Board_Columns + (x - 1); }
constexpr int Index_Column(int index) { return index % Board_Columns + 1; }
constexpr int Index_Row(int index) { return index / Board_Columns + 1; }

// A pile strip, Pile_Width wide and a cell high, holds cards of a cell's size; a later card lies
// Pile_Step to the right of the one below it, leaving that much of it in view.
constexpr int Pile_Step = 9;
constexpr int Pile_Width = 529;

// The card sheet at 1x: the faces in 71 x 96 blocks, ranks 1..13 in columns and suits in rows,
// and the back in a fourteenth column on the first row. A block is shrunk into a cell.
constexpr int Sheet_Card_Width = 71;
constexpr int Sheet_Card_Height = 96;
constexpr int Sheet_Columns = 14;
constexpr int Sheet_Rows = 4;
constexpr int Sheet_Width = Sheet_Columns * Sheet_Card_Width;      // 994
constexpr int Sheet_Height = Sheet_Rows * Sheet_Card_Height;       // 384
constexpr int Sheet_Back_Left = Board_Columns * Sheet_Card_Width;  // 923, on the first row

// Where cell (x, y), column 1..13 and row 1..4, begins in board pixels.
constexpr int Cell_Left(int x) { return (x - 1) * Cell_Width; }
constexpr int Cell_Top(int y) { return (y - 1) * Cell_Height; }
// Where a press in the middle of the cell lands.
constexpr int Cell_Centre_X(int x) { return Cell_Left(x) + Cell_Width / 2; }
constexpr int Cell_Centre_Y(int y) { return Cell_Top(y) + Cell_Height / 2; }

// Whether a press at board pixel (x, y) falls on one of the 13 x 4 cells.
constexpr bool On_Board(float x, float y) {
  return x >= 0 && x < Board_Width && y >= 0 && y < Board_Height;
}
// The column and row of a press, worked out in floating point on the single-precision position:
// a press on a boundary belongs to the cell to its right or below it.
inline std::int16_t Column_At(float x) {
  return static_cast<std::int16_t>(std::floor(x / static_cast<float>(Cell_Width)) + 1);
}
inline std::int16_t Row_At(float y) {
  return static_cast<std::int16_t>(std::floor(y / static_cast<float>(Cell_Height)) + 1);
}
