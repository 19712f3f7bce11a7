// The spoken names of cards, of what a cell shows and of a cell's place on the board.
#pragma once

#include <string>

#include "game/shown_cards.h"

// "ハートの7" ("7 of hearts"): the suit (card-sheet row) and the rank of a face. Every name is
// in the language the program speaks.
std::string Card_Name(int rank, int suit);
// A face's card, or that the card is face down, or that the place is empty.
std::string Shown_Name(const Shown& shown);
// "3列2段": column and row of board cell (x, y).
std::string Cell_Place(int x, int y);
// What cell index (reading order) shows, then where it is: "裏向きのカード 3列2段".
std::string Cell_Name(const ShownCards& cards, int index);
// The short form, for cards that come a second apart: a face by its rank alone, which is all
// that pairs it, then the place: "7 3列2段", "クイーン 1列4段", "裏向き 3列2段".
std::string Short_Cell_Name(const Shown& shown, int index);
