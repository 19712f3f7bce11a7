// Size of one card on the sheet and the layout boxes shared by faces and court figures.
#pragma once

#include <QRectF>

constexpr int Card_W = 71;
constexpr int Card_H = 96;

// The index (rank over suit) in the top-left corner; the bottom-right one is its 180° turn.
constexpr QRectF Index_Rank_Box{2.0, 4.0, 15.0, 17.0};
constexpr QRectF Index_Suit_Box{2.5, 23.0, 13.0, 14.0};

// The frame that holds a court figure, clear of both indexes.
constexpr QRectF Court_Frame{19.0, 6.0, 33.0, 84.0};
