// What a person at the table sees, kept from the drawing and element calls of the rules.
#include "bench/table_sight.h"

#include <cstdlib>

#include "game/prompts.h"

namespace {

void Expect_Cell(int x, int y) {
  if (!Is_Cell(x, y)) std::abort();
}

}  // namespace

SightLog::SightLog() {
  // The table window as it stands before the start-up: the board alone is disabled.
  captions_[Slot(Element::Lbl_ComName)] = "COM-LV3";
  captions_[Slot(Element::Lbl_Point_0)] = "0";
  captions_[Slot(Element::Lbl_Point_1)] = "0";
  captions_[Slot(Element::Cmd_Restart)] = Caption_Start;
  enabled_.fill(true);
  enabled_[Slot(Element::Pic_DispCards)] = false;
}

void SightLog::Set_Backcard_All() {
  if (watcher_) watcher_->Board_Dealt();
}

void SightLog::Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) {
  Expect_Cell(Pos_X, Pos_Y);
}

// The card-sheet column of a face is its rank.
void SightLog::Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                                std::int16_t) {
  Expect_Cell(Pos_X1, Pos_Y1);
  if (watcher_) watcher_->Face_Shown(Pos_X1, Pos_Y1, Pos_X2);
}

void SightLog::Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) {
  Expect_Cell(Pos_X, Pos_Y);
}

void SightLog::Set_Caption(Element e, const std::string& text) { captions_[Slot(e)] = text; }

void SightLog::Set_Enabled(Element e, bool enabled) { enabled_[Slot(e)] = enabled; }

int TableSight::Cell(int x, int y) const {
  Expect_Cell(x, y);
  const ::Shown& shown = Shown().Cell(Cell_Index(x, y));
  switch (shown.kind) {
    case Shown::Kind::Face:
      return shown.rank;
    case Shown::Kind::Back:
      return Back;
    case Shown::Kind::Bare:
      return Bare;
  }
  return Bare;
}
