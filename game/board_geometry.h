// The board's geometry: 13 x 4 cells of 51 x 76 pixels, and where a cell lies in board pixels.
#pragma once

#include <cmath>
#include <cstdint>

constexpr int Board_Columns = 13;
constexpr int Board_Rows = 4;
constexpr int Cell_Width = 51;
constexpr int Cell_Height = 76;
constexpr int Board_Width = Board_Columns * Cell_Width;  // 663
constexpr int Board_Height = Board_Rows * Cell_Height;   // 304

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
