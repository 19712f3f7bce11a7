// The rules that hold after every event of a game, checked against the tables and the view.
#include "tests/game/invariants.h"

#include <gtest/gtest.h>

#include <array>

namespace {

int Rank(int card) { return (card - 1) % 13 + 1; }
int Suit(int card) { return (card - 1) / 13 + 1; }

}  // namespace

bool Check_Invariants(const Module1& t, const RecordingView& view) {
  bool ok = true;
  auto check = [&ok](bool holds, const std::string& what) {
    if (!holds) {
      ADD_FAILURE() << what;
      ok = false;
    }
  };
  std::array<int, 53> seen{};
  for (int x = 0; x <= 13; ++x) {
    for (int y = 0; y <= 4; ++y) {
      const std::string cell = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      if (x == 0 || y == 0) {
        check(t.Card_State(x, y) == 0 && t.Card_Table(x, y) == 0 && t.Com_Memory(x, y) == 0,
              "margin " + cell + " is not zero");
        continue;
      }
      const int card = t.Card_Table(x, y);
      check(card >= 1 && card <= 52, "no card at " + cell);
      if (card < 1 || card > 52) continue;
      ++seen[static_cast<std::size_t>(card)];
      const int state = t.Card_State(x, y);
      const int memory = t.Com_Memory(x, y);
      check(memory == 0 || memory == Rank(card), "wrong rank remembered at " + cell);
      check(state != 2 || memory == 0, "taken cell " + cell + " is remembered");
      const std::string shown =
          state == 0   ? "back"
          : state == 1 ? "face " + std::to_string(Rank(card)) + " " + std::to_string(Suit(card))
                       : "bare";
      check(view.Cell(x, y) == shown, cell + " shows " + view.Cell(x, y) + ", not " + shown);
    }
  }
  for (int card = 1; card <= 52; ++card) {
    check(seen[static_cast<std::size_t>(card)] == 1,
          "card " + std::to_string(card) + " dealt " +
              std::to_string(seen[static_cast<std::size_t>(card)]) + " times");
  }
  check(t.Point(0) + t.Point(1) <= 26, "more than 26 pairs");
  for (int s : {0, 1}) {
    check(t.Put_Count(s) == 2 * t.Point(s), "pile " + std::to_string(s) + " miscounted");
    check(view.Pile(s).size() == static_cast<std::size_t>(t.Put_Count(s)),
          "pile " + std::to_string(s) + " shows another number of cards");
  }
  const bool board = view.Enabled(Element::Pic_DispCards);
  check(!(board && (t.Turn_Step == 1 || t.Turn_Step == 2) && t.Com_Turn != 0),
        "the board takes cards while the computer holds the turn");
  check(t.Com_Level >= 1 && t.Com_Level <= 5, "level out of range");
  check(t.Kousyu == 0 || t.Kousyu == 1, "opening side out of range");
  return ok;
}
