// Tests on a window's pixels that tell whether its first picture is complete on the screen.
#include "bench/painted_checks.h"

#include <algorithm>
#include <cstddef>

#include "game/board_geometry.h"

namespace {

constexpr std::uint32_t Rgb_Mask = 0x00FFFFFF;
constexpr std::uint32_t Table_Green = 0x0000FF00;
// A shrunk back keeps hundreds of red pixels; a stray few would not be a back.
constexpr int Min_Red_Pixels = 200;
// Eighteen Japanese characters at 15.75 pt ink well over a thousand pixels.
constexpr int Min_Text_Pixels = 500;

std::uint32_t At(const PixelBlock& b, int x, int y) {
  return b.pixels[static_cast<std::size_t>(y * b.stride + x)] & Rgb_Mask;
}

bool Reddish(std::uint32_t p) {
  const auto r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  return r >= 160 && g <= 96 && b <= 96;
}

}  // namespace

bool Board_Shows_52_Backs(const PixelBlock& board) {
  if (board.width < Board_Width || board.height < Board_Height) return false;
  int red = 0;
  for (int y = 0; y < Cell_Height; ++y) {
    for (int x = 0; x < Cell_Width; ++x) {
      const std::uint32_t p = At(board, x, y);
      if (p == Table_Green) return false;
      if (Reddish(p)) ++red;
    }
  }
  if (red < Min_Red_Pixels) return false;
  for (int cell = 1; cell < Cell_Count; ++cell) {
    const int x0 = Cell_Left(Index_Column(cell)), y0 = Cell_Top(Index_Row(cell));
    for (int y = 0; y < Cell_Height; ++y) {
      for (int x = 0; x < Cell_Width; ++x) {
        if (At(board, x0 + x, y0 + y) != At(board, x, y)) return false;
      }
    }
  }
  return true;
}

bool All_Of_Colour(const PixelBlock& block, std::uint32_t rgb) {
  for (int y = 0; y < block.height; ++y) {
    for (int x = 0; x < block.width; ++x) {
      if (At(block, x, y) != (rgb & Rgb_Mask)) return false;
    }
  }
  return true;
}

bool Ground_With_Text_Line(const PixelBlock& block, std::uint32_t ground, int x, int y, int w,
                           int h) {
  int ink = 0;
  for (int py = 0; py < block.height; ++py) {
    for (int px = 0; px < block.width; ++px) {
      const bool inside = px >= x && px < x + w && py >= y && py < y + h;
      if (At(block, px, py) == (ground & Rgb_Mask)) continue;
      if (!inside) return false;
      ++ink;
    }
  }
  return ink >= Min_Text_Pixels;
}
