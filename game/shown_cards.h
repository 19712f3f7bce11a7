// What the board's cells and the two piles show, as the drawing operations last drew them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "game/board_geometry.h"

// What one cell or one pile card shows. A back carries no card: the window learns a card only
// when its face is drawn, so nothing read from here can tell what lies under a back.
struct Shown {
  enum class Kind : std::uint8_t { Bare, Back, Face };
  Kind kind = Kind::Bare;
  int rank = 0;  // 1..13 (ace..king), for a face only
  int suit = 0;  // card-sheet row 1..4, for a face only

  bool operator==(const Shown&) const = default;
};

// The one record of what the table shows, kept by ShownView from the drawing operations that
// pass through it, and read by the window's keyboard cursor and accessible cells and piles, the
// tests' recording view and the bench's table sight. Every change is reported to the listener,
// cells by their index in reading order; drawing what a cell already shows is no change.
class ShownCards {
 public:
  static constexpr int Columns = Board_Columns;
  static constexpr int Rows = Board_Rows;
  static constexpr int Cells = Cell_Count;

  // Cell (x, y), column 1..13 and row 1..4, as an index 0..51 in reading order, and back.
  static constexpr int Index(int x, int y) { return Cell_Index(x, y); }
  static constexpr int Column(int index) { return Index_Column(index); }
  static constexpr int Row(int index) { return Index_Row(index); }

  struct Listener {
    std::function<void(int index)> cell_changed;
    std::function<void(int target)> pile_changed;
  };
  void Listen(Listener listener) { listener_ = std::move(listener); }

  void Show_All_Backs();
  void Show_Back(int x, int y);
  void Show_Face(int x, int y, int rank, int suit);
  void Show_Bare(int x, int y);
  // What cell (x, y) shows now becomes the count-th card (from 1) of pile target.
  void Add_To_Pile(int target, int count, int x, int y);
  void Clear_Pile(int target);

  const Shown& Cell(int index) const { return cells_.at(static_cast<std::size_t>(index)); }
  const std::vector<Shown>& Pile(int target) const {
    return piles_.at(static_cast<std::size_t>(target));
  }

 private:
  void Show(int x, int y, Shown shown);

  std::array<Shown, Cells> cells_{};
  std::array<std::vector<Shown>, 2> piles_;
  Listener listener_;
};
