// The table view that passes each operation on and records the drawing into ShownCards.
#include "game/shown_view.h"

// Each drawing call goes to the next view and then, with the same cell or pile, into the
// ShownCards record.
void ShownView::Set_Backcard_All() {
  next_.Set_Backcard_All();
  shown_.Show_All_Backs();
}

void ShownView::Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) {
  next_.Set_Backcard_One(Pos_X, Pos_Y);
  shown_.Show_Back(Pos_X, Pos_Y);
}

void ShownView::Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                                 std::int16_t Pos_Y2) {
  next_.Set_Facecard_One(Pos_X1, Pos_Y1, Pos_X2, Pos_Y2);
  shown_.Show_Face(Pos_X1, Pos_Y1, Pos_X2, Pos_Y2);
}

void ShownView::Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) {
  next_.Set_Backcard_Erase(Pos_X, Pos_Y);
  shown_.Show_Bare(Pos_X, Pos_Y);
}

void ShownView::Set_Putcard_One(std::int16_t Target, std::int16_t Count, std::int16_t Pos_X,
                                std::int16_t Pos_Y) {
  next_.Set_Putcard_One(Target, Count, Pos_X, Pos_Y);
  // The record copies its own entry for the cell, so this has to come before Set_Backcard_Erase on
  // that cell; the other way round, the pile would gain a bare entry instead of the card.
  shown_.Add_To_Pile(Target, Count, Pos_X, Pos_Y);
}

void ShownView::Clear_Putcards(std::int16_t Target) {
  next_.Clear_Putcards(Target);
  shown_.Clear_Pile(Target);
}
