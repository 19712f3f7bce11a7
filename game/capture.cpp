// Pair capture: a found pair goes to its side's pile, and the last pair ends the game.
#include <string>

#include "game/deal.h"
#include "game/game.h"
#include "game/prompts.h"
#include "game/table_view.h"
#include "platform/game_text.h"
#include "platform/platform.h"

namespace {

constexpr char Play_Again[] = GAME_TEXT("Game", "もう一度やりますか？");
constexpr char Play_Again_Title[] = GAME_TEXT("Game", "終了");

}  // namespace

bool Game::Hit(std::int16_t Target) {
  const std::uint32_t game = game_number_;
  view_.Set_Enabled(Element::Pic_DispCards, false);
  if (!Pause_In_Game(game)) return true;
  Set_Backcard_Move(Target);
  ++t_.Point(Target);
  view_.Set_Caption(Lbl_Point(Target), std::to_string(t_.Point(Target)));
  // A click on the start / abort button handled by that pump may have aborted the game, and a
  // second one started the next, whose computer may even have played its whole first turn
  // there; nothing of this game may then go on.
  if (!Pump_In_Game(game)) return true;

  if (t_.Point(0) + t_.Point(1) == Pairs_In_Game) {
    End_Of_Game();
    return true;
  }
  t_.Open_Num(1) = 0;
  t_.Open_Num(2) = 0;
  t_.Turn_Step = 1;
  if (Target == 0) {
    view_.Set_Enabled(Element::Pic_DispCards, true);
    view_.Set_Caption(Element::Lbl_Msg, Prompt_First_Card);
  }
  return false;
}

void Game::End_Of_Game() {
  const char* result = t_.Point(0) > t_.Point(1)   ? Result_Player_Wins
                       : t_.Point(0) < t_.Point(1) ? Result_Computer_Wins
                                                   : Result_Draw;
  const std::string prompt = std::string(result) + "\r\n" + Play_Again;
  if (platform_.Ask(prompt, Play_Again_Title, Buttons::YesNo) != Answer::Yes) {
    platform_.End_Program();
  }
  Next_Stage();
  view_.Set_Enabled(Element::Cmd_Setup, true);
  view_.Set_Enabled(Element::Cmd_Restart, true);
  view_.Set_Enabled(Element::Cmd_Quit, true);
  t_.Com_Turn = t_.Kousyu;
  view_.Set_Caption(Element::Lbl_Msg, Prompt_Waiting);
  view_.Set_Caption(Element::Cmd_Restart, Caption_Start);
}

void Game::Set_Backcard_Move(std::int16_t Target) {
  // Column by column, so of two cards the one further left (or higher) enters the pile first.
  for (std::int16_t x = 1; x <= Board_Columns; ++x) {
    for (std::int16_t y = 1; y <= Board_Rows; ++y) {
      if (t_.Card_State(x, y) != 1) continue;
      ++t_.Put_Count(Target);
      view_.Set_Putcard_One(Target, t_.Put_Count(Target), x, y);
      view_.Set_Backcard_Erase(x, y);
      t_.Card_State(x, y) = 2;
      t_.Com_Memory(x, y) = 0;
    }
  }
}

void Game::Next_Stage() {
  ++game_number_;
  Init_Table(t_);
  view_.Set_Backcard_All();
  Card_Setting(t_, platform_);
  t_.Turn_Step = 1;
  view_.Set_Caption(Element::Lbl_Point_0, "0");
  view_.Set_Caption(Element::Lbl_Point_1, "0");
  view_.Clear_Putcards(0);
  view_.Clear_Putcards(1);
}
