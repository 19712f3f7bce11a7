// The board's cells: their size, and where each lies, by column and row or by reading order.
#pragma once

#include <QPoint>
#include <QRect>

#include "game/board_geometry.h"

namespace Board_Cells {

constexpr int Width = Cell_Width;
constexpr int Height = Cell_Height;

// Cell (x, y), column 1..13 and row 1..4, in board pixels.
constexpr QRect Rect(int x, int y) { return {Cell_Left(x), Cell_Top(y), Width, Height}; }
constexpr QRect Rect(int index) { return Rect(Index_Column(index), Index_Row(index)); }
// The cell that holds a point of the board, as a press there finds it.
constexpr int Index_At(QPoint at) { return Cell_Index(at.x() / Width + 1, at.y() / Height + 1); }

}  // namespace Board_Cells
