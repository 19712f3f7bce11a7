// What a person at the table sees, kept from the drawing and element calls of the rules.
#include "bench/table_sight.h"

#include <cstdlib>

#include "game/prompts.h"

TableSight::TableSight() {
  // The table window as it stands before the start-up: the board alone is disabled.
  captions_[Slot(Element::Lbl_ComName)] = "COM-LV3";
  captions_[Slot(Element::Lbl_Point_0)] = "0";
  captions_[Slot(Element::Lbl_Point_1)] = "0";
  captions_[Slot(Element::Cmd_Restart)] = Caption_Start;
  enabled_.fill(true);
  enabled_[Slot(Element::Pic_DispCards)] = false;
}

std::size_t TableSight::Index(int x, int y) {
  if (x < 1 || x > Board_Columns || y < 1 || y > Board_Rows) std::abort();
  return static_cast<std::size_t>((y - 1) * Board_Columns + (x - 1));
}

void TableSight::Set_Backcard_All() {
  cells_.fill(Back);
  if (watcher_) watcher_->Board_Dealt();
}

void TableSight::Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) {
  cells_[Index(Pos_X, Pos_Y)] = Back;
}

// The card-sheet column of a face is its rank.
void TableSight::Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                                  std::int16_t) {
  cells_[Index(Pos_X1, Pos_Y1)] = Pos_X2;
  if (watcher_) watcher_->Face_Shown(Pos_X1, Pos_Y1, Pos_X2);
}

void TableSight::Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) {
  cells_[Index(Pos_X, Pos_Y)] = Bare;
}

void TableSight::Set_Caption(Element e, const std::string& text) { captions_[Slot(e)] = text; }

void TableSight::Set_Enabled(Element e, bool enabled) { enabled_[Slot(e)] = enabled; }
