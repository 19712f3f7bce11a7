// A whole game on recording fakes: the tables, the recording view and the scripted platform.
#include "tests/support/game_fixture.h"

#include <algorithm>

// The 2000 draws are the 1000 pairs that Script_Plain_Shuffle queues.
const Trace GameFixture::Next_Stage_Trace = {"Set_Backcard_All", "draws 2000",
                                             "Lbl_Point(0) = 0", "Lbl_Point(1) = 0",
                                             "Clear_Putcards 0", "Clear_Putcards 1"};

// Set in the body because folder is declared after platform, so it does not exist yet while
// platform is being built.
GameFixture::GameFixture() { platform.folder = folder.Text(); }

void GameFixture::Start_Up() {
  // The seeded fallback lasts only for Form_Load; draws after start-up cannot lean on it.
  platform.fallback.emplace(20261222);
  game.Form_Load([this] { trace.push_back("show window"); });
  platform.fallback.reset();
}

void GameFixture::Deal_In_Order() {
  for (int y = 1; y <= 4; ++y) {
    for (int x = 1; x <= 13; ++x) t.Card_Table(x, y) = static_cast<std::int16_t>((y - 1) * 13 + x);
  }
}

void GameFixture::Start_Game() {
  Start_Up();
  // Must follow Start_Up, whose own shuffle would otherwise replace this deal.
  Deal_In_Order();
  game.Cmd_Restart_Click();
  trace.clear();
}

void GameFixture::Press(int x, int y, std::int16_t Button, std::int16_t Shift) {
  game.Pic_DispCards_MouseDown(Button, Shift, static_cast<float>(Cell_Centre_X(x)),
                               static_cast<float>(Cell_Centre_Y(y)));
}

void GameFixture::Mark_Taken(int x1, int y1, int x2, int y2, int Target) {
  t.Card_State(x1, y1) = 2;
  t.Card_State(x2, y2) = 2;
  t.Com_Memory(x1, y1) = 0;
  t.Com_Memory(x2, y2) = 0;
  // One pair is one point but two cards, so the two counts move by 1 and 2.
  ++t.Point(Target);
  t.Put_Count(Target) = static_cast<std::int16_t>(t.Put_Count(Target) + 2);
}

Trace GameFixture::Take_Trace() {
  // Swapping empties trace in place, so the next call returns only later entries.
  Trace out;
  out.swap(trace);
  return out;
}

void GameFixture::Leave_Only(std::initializer_list<std::pair<int, int>> cells) {
  int taken = 0;
  for (int y = 1; y <= 4; ++y) {
    for (int x = 1; x <= 13; ++x) {
      if (std::find(cells.begin(), cells.end(), std::pair{x, y}) != cells.end()) continue;
      t.Card_State(x, y) = 2;
      t.Com_Memory(x, y) = 0;
      ++taken;
    }
  }
  // Overwrites side 0's counts and leaves side 1's alone: keeping 2 cells takes 50, giving 25
  // points and 50 cards.
  t.Point(0) = static_cast<std::int16_t>(taken / 2);
  t.Put_Count(0) = static_cast<std::int16_t>(taken);
}

void GameFixture::Place(int x, int y, std::int16_t CARD_NUM) {
  for (int py = 1; py <= 4; ++py) {
    for (int px = 1; px <= 13; ++px) {
      if (t.Card_Table(px, py) != CARD_NUM) continue;
      // Swapping keeps each card on the table once; a CARD_NUM not found changes nothing.
      t.Card_Table(px, py) = t.Card_Table(x, y);
      t.Card_Table(x, y) = CARD_NUM;
      return;
    }
  }
}

void GameFixture::Script_Plain_Shuffle() {
  // An even number of identical swaps cancels out, which leaves the pack in order.
  for (int n = 0; n < 1000; ++n) {
    platform.fractions.push_back(ScriptedPlatform::Draw(1, 52));
    platform.fractions.push_back(ScriptedPlatform::Draw(2, 52));
  }
}
