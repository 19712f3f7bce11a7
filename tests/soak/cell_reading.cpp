// Reads a board cell's pixels against the card sheet, seeing through the focus cursor's frame.
#include "tests/soak/cell_reading.h"

#include <array>
#include <cstdlib>

#include "game/board_geometry.h"

namespace {

// A cell that differs from its best match by more than this on average is not read at all.
constexpr long Most_Mean_Difference = 8;

const std::array<const char*, 13> Rank_Tokens{"1", "2", "3",  "4",  "5",  "6", "7",
                                              "8", "9", "10", "11", "12", "13"};

const Rgb& At(const CellPicture& cell, int x, int y) {
  return cell[static_cast<std::size_t>(y * Cell_Width + x)];
}

bool Is_Black(const Rgb& p) { return p.r < 64 && p.g < 64 && p.b < 64; }
bool Is_Yellow(const Rgb& p) { return p.r > 191 && p.g > 191 && p.b < 64; }

// Whether the frame's four rings, black, yellow, yellow, black from the edge in, run along the
// middle third of every side of the cell. The frame leaves gaps by a face's corner indexes; the
// middle of each side it always crosses, and no card draws those rings there.
bool Framed(const CellPicture& cell) {
  const auto ring_ok = [](int depth, const Rgb& p) {
    return depth == 0 || depth == Cursor_Frame_Depth - 1 ? Is_Black(p) : Is_Yellow(p);
  };
  for (int depth = 0; depth < Cursor_Frame_Depth; ++depth) {
    for (int x = Cell_Width / 3; x < 2 * Cell_Width / 3; ++x) {
      if (!ring_ok(depth, At(cell, x, depth)) ||
          !ring_ok(depth, At(cell, x, Cell_Height - 1 - depth))) {
        return false;
      }
    }
    for (int y = Cell_Height / 3; y < 2 * Cell_Height / 3; ++y) {
      if (!ring_ok(depth, At(cell, depth, y)) ||
          !ring_ok(depth, At(cell, Cell_Width - 1 - depth, y))) {
        return false;
      }
    }
  }
  return true;
}

// Sum of absolute differences over the whole cell, or over the pixels inside the frame, given
// up once it passes limit.
long Difference(const CellPicture& a, const CellPicture& b, bool inside_frame, long limit) {
  const int margin = inside_frame ? Cursor_Frame_Depth : 0;
  long sum = 0;
  for (int y = margin; y < Cell_Height - margin && sum <= limit; ++y) {
    for (int x = margin; x < Cell_Width - margin; ++x) {
      const Rgb& p = At(a, x, y);
      const Rgb& q = At(b, x, y);
      sum += std::labs(p.r - q.r) + std::labs(p.g - q.g) + std::labs(p.b - q.b);
    }
  }
  return sum;
}

}  // namespace

CellPicture Sheet_Cell(const QImage& sheet, int block) {
  const bool back = block == Cell_Count;
  const int from_x = back ? Sheet_Back_Left : block % Board_Columns * Sheet_Card_Width;
  const int from_y = back ? 0 : block / Board_Columns * Sheet_Card_Height;
  CellPicture out;
  out.reserve(Cell_Width * Cell_Height);
  for (int y = 0; y < Cell_Height; ++y) {
    for (int x = 0; x < Cell_Width; ++x) {
      const QRgb p = sheet.pixel(from_x + (2 * x + 1) * Sheet_Card_Width / (2 * Cell_Width),
                                 from_y + (2 * y + 1) * Sheet_Card_Height / (2 * Cell_Height));
      out.push_back({qRed(p), qGreen(p), qBlue(p)});
    }
  }
  return out;
}

CellReader::CellReader(const QImage& sheet) {
  for (int block = 0; block < Cell_Count; ++block) {
    templates_.push_back(
        {Sheet_Cell(sheet, block), Rank_Tokens[static_cast<std::size_t>(block % Board_Columns)]});
  }
  templates_.push_back({Sheet_Cell(sheet, Cell_Count), "."});
  templates_.push_back({CellPicture(Cell_Width * Cell_Height, Rgb{0, 255, 0}), "-"});
}

const char* CellReader::Best_Match(const CellPicture& cell, bool exact, bool inside_frame) const {
  const int margin = inside_frame ? Cursor_Frame_Depth : 0;
  const long compared = static_cast<long>(Cell_Width - 2 * margin) * (Cell_Height - 2 * margin);
  const long most = exact ? 0 : Most_Mean_Difference * 3 * compared;
  long best = most + 1;
  const char* token = "?";
  for (const Template& t : templates_) {
    const long d = Difference(cell, t.picture, inside_frame, best);
    if (d < best) {
      best = d;
      token = t.token;
    }
  }
  return token;
}

const char* CellReader::Read(const CellPicture& cell, bool exact) const {
  const char* token = Best_Match(cell, exact, false);
  if (*token == '?' && Framed(cell)) token = Best_Match(cell, exact, true);
  return token;
}
