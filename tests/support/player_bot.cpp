// A player for whole-game tests: presses cells chosen from the tables to win or to lose.
#include "tests/support/player_bot.h"

#include <vector>

namespace {

int Rank_At(const Module1& t, int x, int y) { return (t.Card_Table(x, y) - 1) % 13 + 1; }

}  // namespace

std::pair<int, int> Next_Press(const Module1& t, Aim aim, int press) {
  if (t.Turn_Step == 0) return {7, 2};
  // Winning, the player takes pairs but gives the computer a turn whenever far ahead, until the
  // last few pairs.
  const int left = 26 - t.Point(0) - t.Point(1);
  const bool take = aim == Aim::Win && (t.Point(0) - t.Point(1) < 4 || left <= 6);
  std::vector<std::pair<int, int>> fitting, face_down;
  for (int y = 1; y <= 4; ++y) {
    for (int x = 1; x <= 13; ++x) {
      if (t.Card_State(x, y) != 0) continue;
      face_down.emplace_back(x, y);
      if (t.Turn_Step == 2 && (Rank_At(t, x, y) == t.Open_Num(1)) == take) {
        fitting.emplace_back(x, y);
      }
    }
  }
  // Cards chosen in turn from all those that fit, so that the computer sees many of them; a
  // round of tries takes four presses, hence the shift by press / 4.
  const auto& from = fitting.empty() ? face_down : fitting;
  return from[static_cast<std::size_t>(press + press / 4) % from.size()];
}
