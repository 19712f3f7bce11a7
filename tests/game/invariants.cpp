// The rules that hold after every event of a game, checked against the tables and the view.
#include "tests/game/invariants.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Needs a card from 1 to 52: card 20 gives rank 19 % 13 + 1 = 7 and suit 19 / 13 + 1 = 2. Worked
// out here without Chg_Numxy, so that an error there shows up as a difference.
int Rank(int card) { return (card - 1) % 13 + 1; }
int Suit(int card) { return (card - 1) / 13 + 1; }

std::string Cell_Name(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// What a cell must show for its state; only face-up cells need their card.
std::string Expected_Show(int state, int card) {
  if (state == 0) return "back";
  if (state == 2) return "bare";
  return "face " + std::to_string(Rank(card)) + " " + std::to_string(Suit(card));
}

}  // namespace

// Goes on after a broken rule, so one call reports all it finds, and returns false if there was at
// least one. It only reads the tables and the view.
bool Check_Invariants(const Module1& t, const RecordingView& view) {
  bool ok = true;
  // The message is built only for a rule that is broken: the check runs after every event.
  auto check = [&ok](bool holds, auto&& what) {
    if (holds) return;
    ADD_FAILURE() << what();
    ok = false;
  };
  // Indexed by card number, so 53 entries with index 0 unused.
  std::array<int, 53> seen{};
  for (int x = 0; x <= 13; ++x) {
    for (int y = 0; y <= 4; ++y) {
      // Row 0 and column 0 are no part of the board. They must stay zero and are skipped before
      // the card checks, which a zero would fail.
      if (x == 0 || y == 0) {
        check(t.Card_State(x, y) == 0 && t.Card_Table(x, y) == 0 && t.Com_Memory(x, y) == 0,
              [&] { return "margin " + Cell_Name(x, y) + " is not zero"; });
        continue;
      }
      const int card = t.Card_Table(x, y);
      check(card >= 1 && card <= 52, [&] { return "no card at " + Cell_Name(x, y); });
      // The number has been reported already; going on would index seen out of range and compute a
      // rank from no card.
      if (card < 1 || card > 52) continue;
      ++seen[static_cast<std::size_t>(card)];
      const int state = t.Card_State(x, y);
      const int memory = t.Com_Memory(x, y);
      // 0 means nothing remembered. Otherwise it must be the true rank: for card 33 only 7 passes.
      check(memory == 0 || memory == Rank(card),
            [&] { return "wrong rank remembered at " + Cell_Name(x, y); });
      check(state != 2 || memory == 0,
            [&] { return "taken cell " + Cell_Name(x, y) + " is remembered"; });
      const std::string& shows = view.Cell(x, y);
      // The two common states are compared with plain literals, so that a string is built only for
      // a face-up cell.
      check(state == 0   ? shows == "back"
            : state == 2 ? shows == "bare"
                         : shows == Expected_Show(state, card),
            [&] {
              return Cell_Name(x, y) + " shows " + shows + ", not " + Expected_Show(state, card);
            });
    }
  }
  for (std::size_t card = 1; card <= 52; ++card) {
    // Together with the range check this makes the deal a permutation: a card lying twice is
    // reported along with the one it displaced.
    check(seen[card] == 1, [&] {
      return "card " + std::to_string(card) + " dealt " + std::to_string(seen[card]) + " times";
    });
  }
  check(t.Point(0) + t.Point(1) <= 26, [] { return "more than 26 pairs"; });
  for (int s : {0, 1}) {
    // The points, the card count and the pile on view must agree; 3 points mean 6 cards in both.
    check(t.Put_Count(s) == 2 * t.Point(s),
          [s] { return "pile " + std::to_string(s) + " miscounted"; });
    check(view.Pile(s).size() == static_cast<std::size_t>(t.Put_Count(s)),
          [s] { return "pile " + std::to_string(s) + " shows another number of cards"; });
  }
  const bool board = view.Enabled(Element::Pic_DispCards);
  // Steps 1 and 2 wait for a first or second card, which the player may give only on their own
  // turn. Step 0 is left out because after the computer's miss the board is enabled for the click
  // that ends the look, while Com_Turn is still 1.
  check(!(board && (t.Turn_Step == 1 || t.Turn_Step == 2) && t.Com_Turn != 0),
        [] { return "the board takes cards while the computer holds the turn"; });
  check(t.Com_Level >= 1 && t.Com_Level <= 5, [] { return "level out of range"; });
  check(t.Kousyu == 0 || t.Kousyu == 1, [] { return "opening side out of range"; });
  return ok;
}
