// The game tables: one set of boards, counters and flags shared by every game routine.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/board_geometry.h"

// A fixed table indexed First..Last in each dimension, both ends included, like the design's
// arrays. An index outside the table stops the program instead of touching other memory.
template <int LastX, int LastY>
class Table2 {
 public:
  std::int16_t& operator()(int x, int y) { return cells_[Index(x, y)]; }
  std::int16_t operator()(int x, int y) const { return cells_[Index(x, y)]; }

 private:
  static std::size_t Index(int x, int y) {
    if (x < 0 || x > LastX || y < 0 || y > LastY) std::abort();
    return static_cast<std::size_t>(x) * (LastY + 1) + static_cast<std::size_t>(y);
  }
  std::array<std::int16_t, (LastX + 1) * (LastY + 1)> cells_{};
};

template <int Last>
class Table1 {
 public:
  std::int16_t& operator()(int i) { return cells_[Index(i)]; }
  std::int16_t operator()(int i) const { return cells_[Index(i)]; }

 private:
  static std::size_t Index(int i) {
    if (i < 0 || i > Last) std::abort();
    return static_cast<std::size_t>(i);
  }
  std::array<std::int16_t, Last + 1> cells_{};
};

constexpr int Pairs_In_Game = 26;

// Everything starts at zero (text: empty), as when the program starts.
struct Module1 {
  // Board tables, indexed (column 0..13, row 0..4); only columns 1..13, rows 1..4 are cells.
  Table2<13, 4> Card_State;  // 0 face down, 1 face up, 2 taken
  Table2<13, 4> Card_Table;  // card number 1..52 dealt to the cell
  Table2<13, 4> Com_Memory;  // rank the computer remembers there; 0 nothing

  Table1<5> Memory_Rate;  // per cent chance of remembering, by level
  Table1<1> Point;        // pairs taken, by side
  Table1<1> Put_Count;    // cards in each side's pile
  Table1<52> Card_Deck;   // the pack during the shuffle
  Table1<2> Open_Num;     // ranks of the first (1) and second (2) card of the try

  std::int16_t Com_Turn = 0;   // nonzero while the computer holds the turn
  std::int16_t Kousyu = 0;     // who opens a game: 0 player, 1 computer
  std::int16_t Turn_Step = 0;  // 1 first card, 2 second card, 0 the click that turns cards back
  std::int16_t Com_Level = 0;  // 1..5
  std::int16_t Card_X = 0;     // cell last pressed
  std::int16_t Card_Y = 0;
  std::int16_t Num_X = 0;  // rank of the card last converted
  std::int16_t Num_Y = 0;  // suit (card-sheet row) of the card last converted
  std::string Ini_File;    // full path of the settings file
};
