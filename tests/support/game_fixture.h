// A whole game on recording fakes: the tables, the recording view and the scripted platform.
#pragma once

#include <gtest/gtest.h>

#include "game/game.h"
#include "game/module1.h"
#include "tests/support/recording_view.h"
#include "tests/support/scripted_platform.h"
#include "tests/support/temp_folder.h"

class GameFixture : public ::testing::Test {
 protected:
  GameFixture();

  // The start-up against a fresh settings folder; the shuffle draws from a fixed seed.
  void Start_Up();
  // Replaces the deal: cell (x, y) holds card (y - 1) * 13 + x, so column x is all rank x.
  void Deal_In_Order();
  // Start-up with the ordered deal, then the start button; the trace begins after that.
  void Start_Game();
  void Press(int x, int y, std::int16_t Button = 1, std::int16_t Shift = 0);
  // Takes pairs off the board without drawing, as if earlier tries had found them.
  void Mark_Taken(int x1, int y1, int x2, int y2, int Target);
  // Takes every cell but these off the board, the pairs counted to the player.
  void Leave_Only(std::initializer_list<std::pair<int, int>> cells);
  // Moves card number CARD_NUM to cell (x, y), swapping it with the card there.
  void Place(int x, int y, std::int16_t CARD_NUM);
  // Draws that swap pack positions 1 and 2 a thousand times: 2000 draws, the pack in order.
  void Script_Plain_Shuffle();
  Trace Take_Trace();

  // What Next_Stage draws after a plain shuffle.
  static const Trace Next_Stage_Trace;

  Trace trace;
  Module1 t;
  RecordingView view{trace};
  ScriptedPlatform platform{trace};
  Game game{t, view, platform};
  TempFolder folder;
};
