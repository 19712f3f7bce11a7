// Tests on a window's pixels that tell whether its first picture is complete on the screen.
#pragma once

#include <cstdint>
#include <span>

// A block of 32-bit pixels 0x00RRGGBB as the X server returns them, row after row.
struct PixelBlock {
  std::span<const std::uint32_t> pixels;
  int width = 0;
  int height = 0;
  int stride = 0;  // pixels from one row to the next
};

// The table window's board (663 x 304 at (4, 36) of the window) shows 52 card backs: every
// 51 x 76 cell identical, with the back's red pattern and no table green.
bool Board_Shows_52_Backs(const PixelBlock& board);

// Every pixel of the block has the colour rgb (0xRRGGBB).
bool All_Of_Colour(const PixelBlock& block, std::uint32_t rgb);

// Every pixel outside the line box (x, y, w, h) has the colour ground, and inside it enough
// pixels of another colour for a line of text (a single stray pixel would not be one).
bool Ground_With_Text_Line(const PixelBlock& block, std::uint32_t ground, int x, int y, int w,
                           int h);
