// The spoken names of cards, of what a cell shows and of a cell's place on the board.
#include "window/news/card_names.h"

namespace {

// By card-sheet row: spades, hearts, diamonds, clubs.
constexpr const char* Suit_Names[] = {"スペード", "ハート", "ダイヤ", "クラブ"};
constexpr const char* Court_Names[] = {"ジャック", "クイーン", "キング"};
constexpr char Ace_Name[] = "エース";
constexpr char Of[] = "の";
constexpr char Face_Down[] = "裏向きのカード";
constexpr char Face_Down_Short[] = "裏向き";
constexpr char Empty_Place[] = "空き";
constexpr char Column_Word[] = "列";
constexpr char Row_Word[] = "段";

std::string Rank_Name(int rank) {
  if (rank == 1) return Ace_Name;
  if (rank >= 11 && rank <= 13) return Court_Names[rank - 11];
  return std::to_string(rank);
}

}  // namespace

std::string Card_Name(int rank, int suit) {
  if (rank < 1 || rank > 13 || suit < 1 || suit > 4) return {};
  return std::string(Suit_Names[suit - 1]) + Of + Rank_Name(rank);
}

std::string Shown_Name(const Shown& shown) {
  switch (shown.kind) {
    case Shown::Kind::Face:
      return Card_Name(shown.rank, shown.suit);
    case Shown::Kind::Back:
      return Face_Down;
    case Shown::Kind::Bare:
      break;
  }
  return Empty_Place;
}

std::string Cell_Place(int x, int y) {
  return std::to_string(x) + Column_Word + std::to_string(y) + Row_Word;
}

std::string Cell_Name(const ShownCards& cards, int index) {
  return Shown_Name(cards.Cell(index)) + " " +
         Cell_Place(ShownCards::Column(index), ShownCards::Row(index));
}

std::string Short_Cell_Name(const Shown& shown, int index) {
  std::string what = shown.kind == Shown::Kind::Face   ? Rank_Name(shown.rank)
                     : shown.kind == Shown::Kind::Back ? std::string(Face_Down_Short)
                                                       : std::string(Empty_Place);
  return what + " " + Cell_Place(ShownCards::Column(index), ShownCards::Row(index));
}
