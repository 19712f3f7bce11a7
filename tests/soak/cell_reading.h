// What a board cell's pixels show as a player reads them: a card's rank, a back, bare table, or
// nothing known; through the keyboard's focus cursor too, which frames a cell while the board has
// the keyboard focus.
#pragma once

#include <QImage>
#include <vector>

struct Rgb {
  int r;
  int g;
  int b;
};

// Cell_Width x Cell_Height pixels, row by row.
using CellPicture = std::vector<Rgb>;

// A sheet block shrunk to a cell the way a plain block copy does it: the nearest neighbour of
// each cell pixel's centre. Block i is the card of rank i % 13 + 1 in suit row i / 13, or the
// back for i = 52.
CellPicture Sheet_Cell(const QImage& sheet, int block);

// How deep the focus cursor's frame runs in from a cell's edge: a black edge, a yellow band of
// two pixels, a black edge.
constexpr int Cursor_Frame_Depth = 4;

class CellReader {
 public:
  // sheet: the card sheet at 1x, in 32-bit RGB.
  explicit CellReader(const QImage& sheet);

  // "1".."13" for a face, "." for a back, "-" for bare table, "?" when the cell matches none
  // of these (a dialog over it, a drawing caught half done). exact: every pixel must equal the
  // picture; otherwise a small mean difference is allowed. A cell the focus cursor frames is
  // read on the pixels inside the frame.
  const char* Read(const CellPicture& cell, bool exact) const;

 private:
  struct Template {
    CellPicture picture;
    const char* token;
  };
  const char* Best_Match(const CellPicture& cell, bool exact, bool inside_frame) const;

  std::vector<Template> templates_;
};
