// What a player reads off the table window's pixels: which of the three buttons are enabled and
// what each of the 52 cells shows; one reading for the X server's pixels and a screenshot's.
#pragma once

#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "game/board_geometry.h"
#include "tests/soak/cell_reading.h"

// The block of the window's client area, at 1x, that holds the buttons' captions and the board.
struct TableBlockPlace {
  int x;
  int y;
  int width;
  int height;
};
inline constexpr TableBlockPlace Table_Block{4, 9, Board_Width, 36 + Board_Height - 9};

// That block's pixels, row by row; empty when it could not be read.
struct TableBlock {
  std::vector<Rgb> pixels;
  int width = 0;
};

// The command line both readers take: "--places", which prints the places and ends the tool
// with 0, or "<card sheet> [exact]". status is -1 when the tool goes on with the sheet's reader;
// otherwise the tool ends with it (2 on a usage or sheet error, said on the error stream).
struct ReaderStart {
  int status = -1;
  std::optional<CellReader> reader;
  bool exact = false;
};
// tool names the program; requests says what its standard input holds, one a line.
ReaderStart Start_Reader(int argc, char** argv, const char* tool, const char* requests);

// Three digits for the start / abort, settings and quit buttons (1 where the caption is drawn
// dark, that is enabled), then 52 cells in reading order as CellReader reads them; "gone" for an
// empty block.
std::string Read_Table(const TableBlock& block, const CellReader& reader, bool exact);

// "<name> <x> <y> <width> <height>" a line, in the window's client pixels at 1x: "board", then
// "cell_<i>" for each cell i 0..51 in reading order.
void Print_Places();
