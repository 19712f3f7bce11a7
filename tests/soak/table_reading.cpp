// Reads the buttons and the cells off a block of the table window's pixels.
#include "tests/soak/table_reading.h"

#include <QString>
#include <array>
#include <cstdio>

namespace {

// Where the window lays out the board, in client pixels; the cells are the board's own.
constexpr int Board_X = 4;
constexpr int Board_Y = 36;

// Where the three buttons' captions stand (left edges of 60 x 15 blocks at y 9).
constexpr std::array<int, 3> Caption_X{374, 466, 558};
constexpr int Caption_Y = 9;
constexpr int Caption_W = 60;
constexpr int Caption_H = 15;
// A caption is enabled when some pixel is darker than this (a greyed caption never is).
constexpr double Dark = 0.4 * 255;

static_assert(Table_Block.x == Board_X && Table_Block.y == Caption_Y &&
              Table_Block.y + Table_Block.height == Board_Y + Board_Height);

const Rgb& At(const TableBlock& block, int x, int y) {
  return block
      .pixels[static_cast<std::size_t>((y - Table_Block.y) * block.width + x - Table_Block.x)];
}

bool Caption_Dark(const TableBlock& block, int left) {
  for (int y = Caption_Y; y < Caption_Y + Caption_H; ++y) {
    for (int x = left; x < left + Caption_W; ++x) {
      const Rgb& p = At(block, x, y);
      if (0.298839 * p.r + 0.586811 * p.g + 0.114350 * p.b < Dark) return true;
    }
  }
  return false;
}

}  // namespace

ReaderStart Start_Reader(int argc, char** argv, const char* tool, const char* requests) {
  ReaderStart start;
  if (argc == 2 && std::string(argv[1]) == "--places") {
    Print_Places();
    start.status = 0;
    return start;
  }
  start.exact = argc == 3 && std::string(argv[2]) == "exact";
  if (argc != 2 && !start.exact) {
    std::fprintf(stderr, "usage: %s --places | %s <card sheet> [exact], %s on the standard input\n",
                 tool, tool, requests);
    start.status = 2;
    return start;
  }
  const QImage sheet =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  if (sheet.width() < Sheet_Width || sheet.height() < Sheet_Height) {
    std::fprintf(stderr, "%s: cannot read the card sheet %s\n", tool, argv[1]);
    start.status = 2;
    return start;
  }
  start.reader.emplace(sheet);
  return start;
}

std::string Read_Table(const TableBlock& block, const CellReader& reader, bool exact) {
  if (block.pixels.size() != static_cast<std::size_t>(Table_Block.width * Table_Block.height) ||
      block.width != Table_Block.width) {
    return "gone";
  }
  std::string line;
  for (const int x : Caption_X) line += Caption_Dark(block, x) ? '1' : '0';
  CellPicture cell(Cell_Width * Cell_Height);
  for (int index = 0; index < Cell_Count; ++index) {
    const int left = Board_X + Cell_Left(Index_Column(index));
    const int top = Board_Y + Cell_Top(Index_Row(index));
    for (int y = 0; y < Cell_Height; ++y) {
      for (int x = 0; x < Cell_Width; ++x) {
        cell[static_cast<std::size_t>(y * Cell_Width + x)] = At(block, left + x, top + y);
      }
    }
    line += ' ';
    line += reader.Read(cell, exact);
  }
  return line;
}

void Print_Places() {
  std::printf("board %d %d %d %d\n", Board_X, Board_Y, Board_Width, Board_Height);
  for (int index = 0; index < Cell_Count; ++index) {
    std::printf("cell_%d %d %d %d %d\n", index, Board_X + Cell_Left(Index_Column(index)),
                Board_Y + Cell_Top(Index_Row(index)), Cell_Width, Cell_Height);
  }
}
