// Sizes of a card on the sheet and on the board, and the layout boxes of a face.
#pragma once

#include <QRect>
#include <QRectF>

// One cell of the card sheet, in sheet pixels at 1x.
constexpr int Card_W = 71;
constexpr int Card_H = 96;

// One cell of the board. Faces and the back are drawn at this size, the size the player sees,
// and then spread onto the sheet's larger cell (see sheet_spread.h).
constexpr int Cell_W = 51;
constexpr int Cell_H = 76;

// The index in the top-left corner, in board pixels: a narrow rank over its suit, wholly inside
// the 9-pixel column that a pile strip leaves in view (x 0 is the outline, x 8 stays white).
// The bottom-right index is its 180 degree turn.
constexpr QRect Index_Rank_Box{2, 3, 6, 9};
constexpr QRect Index_Suit_Box{2, 13, 6, 7};

// The frame that holds a court figure, clear of both indexes.
constexpr QRectF Court_Frame{9.0, 3.0, 33.0, 70.0};
