// The computer opponent: an exact but incomplete memory, and a whole turn of tries.
#include "game/deal.h"
#include "game/game.h"
#include "game/prompts.h"
#include "game/table_view.h"
#include "platform/platform.h"

namespace {

// From this many pairs taken on, the computer stops choosing by chance.
constexpr int Reading_Order_From = 23;

}  // namespace

// The draw is 1..100, so a rate of 30 stores the rank on 30 of the 100 numbers. A failed draw
// leaves what the cell held before.
void Game::Memory_Card(std::int16_t Target, std::int16_t Pos_X, std::int16_t Pos_Y) {
  const std::int16_t d = Random_Number(platform_, 100);
  if (d <= t_.Memory_Rate(t_.Com_Level)) t_.Com_Memory(Pos_X, Pos_Y) = Target;
}

bool Game::Find_Remembered_Pair(int& x1, int& y1, int& x2, int& y2) const {
  for (int y = 1; y <= Board_Rows; ++y) {
    // A candidate in the last column is never given a partner.
    for (int x = 1; x < Board_Columns; ++x) {
      const std::int16_t rank = t_.Com_Memory(x, y);
      // Rank 0 means nothing is remembered; without that test two unknown cards would pass as a
      // pair.
      if (t_.Card_State(x, y) != 0 || rank == 0) continue;
      for (int py = y; py <= Board_Rows; ++py) {
        // Only later cells are tried: from (5, 2) the search runs over columns 6..13 of row 2,
        // then whole rows 3 and 4.
        for (int px = py == y ? x + 1 : 1; px <= Board_Columns; ++px) {
          if (t_.Card_State(px, py) == 0 && t_.Com_Memory(px, py) == rank) {
            x1 = x, y1 = y, x2 = px, y2 = py;
            return true;
          }
        }
      }
    }
  }
  return false;
}

// The outputs double as loop counters and end off the board at (14, 5) on failure, so they hold a
// cell only after true.
bool Game::Find_Remembered_Rank(std::int16_t Rank, int& x, int& y) const {
  for (y = 1; y <= Board_Rows; ++y) {
    for (x = 1; x <= Board_Columns; ++x) {
      if (t_.Card_State(x, y) == 0 && t_.Com_Memory(x, y) == Rank) return true;
    }
  }
  return false;
}

// Needs at least one card at state 0, or the random loop would not end and the ordered scan would
// leave y at 5.
void Game::Choose_Card(int& x, int& y) {
  if (t_.Point(0) + t_.Point(1) < Reading_Order_From) {
    do {
      x = Random_Number(platform_, Board_Columns);
      y = Random_Number(platform_, Board_Rows);
    } while (t_.Card_State(x, y) != 0);
    return;
  }
  for (y = 1; y <= Board_Rows; ++y) {
    for (x = 1; x <= Board_Columns; ++x) {
      if (t_.Card_State(x, y) == 0) return;
    }
  }
}

// Leaves the rank in Num_X for Com_Thinking to read, and sets state 1, by which Set_Backcard_Move
// finds the cards to collect.
void Game::Turn_Card(int x, int y) {
  Chg_Numxy(t_, t_.Card_Table(x, y));
  view_.Set_Facecard_One(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), t_.Num_X,
                         t_.Num_Y);
  t_.Card_State(x, y) = 1;
}

// The turn belongs to the game running when it began: after each pause and pump it goes on only
// while that game runs, so that it never plays in a game started meanwhile.
void Game::Com_Thinking() {
  const std::uint32_t game = game_number_;
  if (!Pause_In_Game(game)) return;
  for (;;) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool pair = false;
    if (Find_Remembered_Pair(x1, y1, x2, y2)) {
      Turn_Card(x1, y1);
      if (!Pause_In_Game(game)) return;
      Turn_Card(x2, y2);
      if (!Pause_In_Game(game)) return;
      pair = true;
    } else {
      Choose_Card(x1, y1);
      Turn_Card(x1, y1);
      t_.Open_Num(1) = t_.Num_X;
      Memory_Card(t_.Num_X, static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1));
      if (!Find_Remembered_Rank(t_.Open_Num(1), x2, y2)) Choose_Card(x2, y2);
      if (!Pause_In_Game(game)) return;
      Turn_Card(x2, y2);
      t_.Open_Num(2) = t_.Num_X;
      Memory_Card(t_.Num_X, static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
      pair = t_.Open_Num(1) == t_.Open_Num(2);
    }
    if (!pair) break;
    if (Hit(1)) return;
    if (!Pause_In_Game(game) || !Pump_In_Game(game)) return;
  }
  view_.Set_Caption(Element::Lbl_Msg, Prompt_Look);
  t_.Turn_Step = 0;
  view_.Set_Enabled(Element::Pic_DispCards, true);
}
