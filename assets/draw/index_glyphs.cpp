// Pixel glyphs of the index: 6 x 9 ranks in a narrow bold face and 6 x 7 suit symbols.
#include "draw/index_glyphs.h"

#include <array>
#include <cstddef>

namespace {

using Glyph = std::array<const char*, 9>;
using Small_Glyph = std::array<const char*, 7>;

// Ace to king. The ten is a narrow "10" so that it fits the same six columns as the rest.
constexpr std::array<Glyph, 13> Ranks = {{
    {"..XX..", "..XX..", ".XXXX.", ".X..X.", "XX..XX", "XX..XX", "XXXXXX", "XX..XX", "XX..XX"},
    {".XXXX.", "XX..XX", "....XX", "....XX", "...XX.", "..XX..", ".XX...", "XX....", "XXXXXX"},
    {".XXXX.", "XX..XX", "....XX", "....XX", "..XXX.", "....XX", "....XX", "XX..XX", ".XXXX."},
    {"...XX.", "..XXX.", "..XXX.", ".X.XX.", "XX.XX.", "XXXXXX", "...XX.", "...XX.", "...XX."},
    {"XXXXXX", "XX....", "XX....", "XXXXX.", "....XX", "....XX", "....XX", "XX..XX", ".XXXX."},
    {"..XXX.", ".XX...", "XX....", "XXXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", ".XXXX."},
    {"XXXXXX", "....XX", "....XX", "...XX.", "...XX.", "..XX..", "..XX..", "..XX..", "..XX.."},
    {".XXXX.", "XX..XX", "XX..XX", "XX..XX", ".XXXX.", "XX..XX", "XX..XX", "XX..XX", ".XXXX."},
    {".XXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", ".XXXXX", "....XX", "...XX.", ".XXX.."},
    {".X..X.", "XX.X.X", ".X.X.X", ".X.X.X", ".X.X.X", ".X.X.X", ".X.X.X", ".X.X.X", ".X..X."},
    {"..XXXX", "....XX", "....XX", "....XX", "....XX", "....XX", "XX..XX", "XX..XX", ".XXXX."},
    {".XXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX.XXX", "XX..XX", ".XXXXX", ".....X"},
    {"XX..XX", "XX..XX", "XX.XX.", "XXXX..", "XXX...", "XXXX..", "XX.XX.", "XX..XX", "XX..XX"},
}};

// Spade, heart, diamond, club: the spade's point and the club's notch tell the black pair
// apart, the heart's cleft and the diamond's point the red pair.
constexpr std::array<Small_Glyph, 4> Suits = {{
    {"..XX..", ".XXXX.", "XXXXXX", "XXXXXX", "XXXXXX", "..XX..", ".XXXX."},
    {"XX..XX", "XXXXXX", "XXXXXX", "XXXXXX", ".XXXX.", "..XX..", "......"},
    {"..XX..", ".XXXX.", "XXXXXX", "XXXXXX", ".XXXX.", "..XX..", "......"},
    {"..XX..", ".XXXX.", "..XX..", "XXXXXX", "XXXXXX", "..XX..", ".XXXX."},
}};

template <std::size_t Rows>
void Set_Pixels(QPainter& painter, const std::array<const char*, Rows>& rows, const QRect& box,
                const QColor& colour) {
  for (std::size_t y = 0; y < Rows; ++y) {
    for (int x = 0; rows[y][x] != '\0'; ++x) {
      if (rows[y][x] == 'X') {
        painter.fillRect(QRect(box.left() + x, box.top() + static_cast<int>(y), 1, 1), colour);
      }
    }
  }
}

}  // namespace

void Draw_Rank_Glyph(QPainter& painter, int rank, const QRect& box, const QColor& colour) {
  Set_Pixels(painter, Ranks[static_cast<std::size_t>(rank - 1)], box, colour);
}

void Draw_Suit_Glyph(QPainter& painter, Suit s, const QRect& box, const QColor& colour) {
  Set_Pixels(painter, Suits[static_cast<std::size_t>(s)], box, colour);
}
