// Reads the table window off a screenshot as x_table reads it off the X server, for a display
// whose pixels come only as pictures (a Wayland compositor's, through grim).
// Usage: picture_table --places prints x_table's places of the board and its cells.
// Usage: picture_table <card sheet> [exact], then one request a line on the standard input,
// "<picture> <x> <y>": a PNG or PPM file and the table window's client origin in it, at 1x. For
// each it prints x_table's line for that window, or "gone" when the picture cannot be read or
// does not hold the window. Exits 2 on a usage or sheet error.
#include <QImage>
#include <QString>
#include <cstdio>
#include <sstream>
#include <string>

#include "tests/soak/table_reading.h"

namespace {

TableBlock Block_Of(const QImage& picture, int x, int y) {
  TableBlock block;
  if (picture.isNull() || x < 0 || y < 0 ||
      x + Table_Block.x + Table_Block.width > picture.width() ||
      y + Table_Block.y + Table_Block.height > picture.height()) {
    return block;
  }
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  block.width = Table_Block.width;
  for (int row = 0; row < Table_Block.height; ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y + Table_Block.y + row));
    for (int column = 0; column < Table_Block.width; ++column) {
      const QRgb p = line[x + Table_Block.x + column];
      block.pixels.push_back({qRed(p), qGreen(p), qBlue(p)});
    }
  }
  return block;
}

}  // namespace

int main(int argc, char** argv) {
  const ReaderStart start =
      Start_Reader(argc, argv, "picture_table", R"("<picture> <x> <y>" lines)");
  if (start.status >= 0) return start.status;
  const CellReader& reader = *start.reader;
  const bool exact = start.exact;
  char request[4096];
  while (std::fgets(request, sizeof request, stdin) != nullptr) {
    std::istringstream words(request);
    std::string path;
    int x = -1;
    int y = -1;
    words >> path >> x >> y;
    const QImage picture(QString::fromLocal8Bit(path.c_str()));
    std::puts(Read_Table(Block_Of(picture, x, y), reader, exact).c_str());
    std::fflush(stdout);
  }
  return 0;
}
