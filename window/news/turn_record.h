// The computer's last turn as the table showed it, to be told again on the player's asking.
#pragma once

#include <string>
#include <vector>

#include "game/shown_cards.h"

// Filled as the computer's cards are drawn and its pairs are taken. Told again, it names a card
// only where the table still shows it: a pair lies on the computer's pile, a miss lies face up
// until the player's look ends; a card turned back is told as face down again.
class TurnRecord {
 public:
  void Begin() { cards_.clear(); }
  void Face_Shown(const ShownCards& shown, int index);
  // The last two cards shown were taken as a pair.
  void Pair_Taken();
  // The cells of the cards shown, in the order shown.
  std::vector<int> Cells() const;

  // "COM-LV3 の番: 7 5列3段 7 9列1段 ペア, 4 2列2段 9 3列4段" (in English "COM-LV3's turn: 7,
  // column 5, row 3 and 7, column 9, row 1, a pair; …"): owner ("COM-LV3 の") is whose the turn
  // was.
  std::string Told(const ShownCards& shown, const std::string& owner) const;

 private:
  struct Card {
    int index;
    Shown face;
    bool paired = false;
  };
  std::vector<Card> cards_;
};
