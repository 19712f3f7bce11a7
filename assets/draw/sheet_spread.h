// Spreads a picture drawn at board size onto the sheet's grid, so that the program's
// nearest-neighbour shrink from the sheet gives back exactly the picture that was drawn.
#pragma once

#include <QImage>

// The sheet column (or row) that the shrink of `from` pixels to `to` samples for target pixel
// `target`: the one under the target pixel's centre, the upper-left one on a tie.
int Shrink_Sample(int target, int from, int to);

// The target pixel that sheet pixel `source` stands for: the one that samples it, or for a
// pixel the shrink skips, the target pixel whose area covers its centre.
int Spread_Source(int source, int from, int to);

// The board-size picture `cell` spread to `size` (each side at least the picture's).
QImage Spread_Cell(const QImage& cell, QSize size);
