// Sizes of a card on the sheet and on the board, and the layout boxes of a face.
#pragma once

#include <QRect>
#include <QRectF>

#include "game/board_geometry.h"

// One cell of the card sheet, in sheet pixels at 1x.
constexpr int Card_W = Sheet_Card_Width;
constexpr int Card_H = Sheet_Card_Height;

// One cell of the board. Faces and the back are drawn at this size, the size the player sees,
// and then spread onto the sheet's larger cell (see sheet_spread.h).
constexpr int Cell_W = Cell_Width;
constexpr int Cell_H = Cell_Height;

// The index in the top-left corner, in board pixels: a narrow rank over its suit, wholly inside
// the column of Pile_Step pixels that a pile strip leaves in view (x 0 is the outline, the last
// column stays white). The bottom-right index is its 180 degree turn.
constexpr QRect Index_Rank_Box{2, 3, 6, 9};
constexpr QRect Index_Suit_Box{2, 13, 6, 7};
static_assert(Index_Rank_Box.right() < Pile_Step - 1 && Index_Suit_Box.right() < Pile_Step - 1);

// The frame that holds a court figure, clear of both indexes.
constexpr QRectF Court_Frame{9.0, 3.0, 33.0, 70.0};
