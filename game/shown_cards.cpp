// What the board's cells and the two piles show, as the drawing operations last drew them.
#include "game/shown_cards.h"

namespace {

// Keeps the record of the table current: drawing changes to cells all pass through Show, which
// stores a difference first and reports it after, while Add_To_Pile copies a cell's present look
// into a pile. Sides, cells and counts out of range are ignored.
bool Is_Side(int target) { return target == 0 || target == 1; }

}  // namespace

void ShownCards::Show(int x, int y, Shown shown) {
  if (!Is_Cell(x, y)) return;
  Shown& cell = cells_[static_cast<std::size_t>(Index(x, y))];
  if (cell == shown) return;
  cell = shown;
  if (listener_.cell_changed) listener_.cell_changed(Index(x, y));
}

void ShownCards::Show_All_Backs() {
  for (int y = 1; y <= Rows; ++y) {
    for (int x = 1; x <= Columns; ++x) Show_Back(x, y);
  }
}

void ShownCards::Show_Back(int x, int y) { Show(x, y, {Shown::Kind::Back, 0, 0}); }

void ShownCards::Show_Face(int x, int y, int rank, int suit) {
  Show(x, y, {Shown::Kind::Face, rank, suit});
}

void ShownCards::Show_Bare(int x, int y) { Show(x, y, {Shown::Kind::Bare, 0, 0}); }

void ShownCards::Add_To_Pile(int target, int count, int x, int y) {
  if (!Is_Side(target) || !Is_Cell(x, y) || count < 1 || count > Cells) return;
  std::vector<Shown>& pile = piles_[static_cast<std::size_t>(target)];
  // The count is a position, not an increment: count 3 on an empty pile makes three entries, the
  // first two Bare, and a position already filled is overwritten.
  if (pile.size() < static_cast<std::size_t>(count)) pile.resize(static_cast<std::size_t>(count));
  pile[static_cast<std::size_t>(count - 1)] = Cell(Index(x, y));
  if (listener_.pile_changed) listener_.pile_changed(target);
}

void ShownCards::Clear_Pile(int target) {
  if (!Is_Side(target)) return;
  piles_[static_cast<std::size_t>(target)].clear();
  if (listener_.pile_changed) listener_.pile_changed(target);
}
