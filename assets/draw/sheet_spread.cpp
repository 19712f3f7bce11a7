// Spreads a board-size picture onto a sheet cell by repeating columns and rows.
#include "draw/sheet_spread.h"

int Shrink_Sample(int target, int from, int to) { return ((2 * target + 1) * from - 1) / (2 * to); }

int Spread_Source(int source, int from, int to) { return ((2 * source + 1) * to) / (2 * from); }

QImage Spread_Cell(const QImage& cell, QSize size) {
  // Every board pixel must come back from the sheet, or the board would lose part of the drawing.
  for (int b = 0; b < cell.width(); ++b) {
    if (Spread_Source(Shrink_Sample(b, size.width(), cell.width()), size.width(), cell.width()) !=
        b)
      qFatal("column %d of a %d-pixel cell is lost in the shrink", b, cell.width());
  }
  for (int b = 0; b < cell.height(); ++b) {
    if (Spread_Source(Shrink_Sample(b, size.height(), cell.height()), size.height(),
                      cell.height()) != b)
      qFatal("row %d of a %d-pixel cell is lost in the shrink", b, cell.height());
  }
  QImage out(size, cell.format());
  for (int y = 0; y < size.height(); ++y) {
    const int cy = Spread_Source(y, size.height(), cell.height());
    for (int x = 0; x < size.width(); ++x) {
      out.setPixel(x, y, cell.pixel(Spread_Source(x, size.width(), cell.width()), cy));
    }
  }
  return out;
}
