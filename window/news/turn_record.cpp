// The computer's last turn as the table showed it, to be told again on the player's asking.
#include "window/news/turn_record.h"

#include "window/news/card_names.h"

namespace {

constexpr char Turn_Word[] = "番: ";
constexpr char Pair_Word[] = " ペア";
constexpr char No_Turn[] = "まだありません";

}  // namespace

void TurnRecord::Face_Shown(const ShownCards& shown, int index) {
  cards_.push_back({index, shown.Cell(index)});
}

void TurnRecord::Pair_Taken() {
  const std::size_t n = cards_.size();
  if (n < 2) return;
  cards_[n - 1].paired = true;
  cards_[n - 2].paired = true;
}

std::vector<int> TurnRecord::Cells() const {
  std::vector<int> cells;
  for (const Card& card : cards_) cells.push_back(card.index);
  return cells;
}

std::string TurnRecord::Told(const ShownCards& shown, const std::string& owner) const {
  std::string told = owner + Turn_Word;
  if (cards_.empty()) return told + No_Turn;
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    const Card& card = cards_[i];
    if (i > 0) told += (i % 2 == 0) ? ", " : " ";
    // A miss turned back since is face down again, and said to be.
    const Shown& now = card.paired ? card.face : shown.Cell(card.index);
    told += Short_Cell_Name(now, card.index);
    if (card.paired && i % 2 == 1) told += Pair_Word;
  }
  return told;
}
