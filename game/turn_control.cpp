// Turn control: the start / abort button and the player's presses on the board.
#include "game/deal.h"
#include "game/game.h"
#include "game/prompts.h"
#include "game/table_view.h"
#include "platform/game_text.h"
#include "platform/platform.h"

namespace {

constexpr char Abort_Question[] = GAME_TEXT("Game", "ゲームを中止しますか？");
constexpr char Abort_Title[] = GAME_TEXT("Game", "中止確認");

}  // namespace

// Whether a game runs is the caption of the start / abort button, and nothing else.
bool Game::Game_Running() { return view_.Get_Caption(Element::Cmd_Restart) != Caption_Start; }

// The result tells the caller whether its game is still the current one: events handled during the
// wait can change game_number_, and a turn begun before that must not go on.
bool Game::Pause_In_Game(std::uint32_t Number) {
  platform_.Pause(Pause_Ms);
  return game_number_ == Number;
}

bool Game::Pump_In_Game(std::uint32_t Number) {
  platform_.Pump_Events();
  return game_number_ == Number;
}

void Game::Get_Cardpos(float Pos_X, float Pos_Y) {
  t_.Card_X = Column_At(Pos_X);
  t_.Card_Y = Row_At(Pos_Y);
}

void Game::Pic_DispCards_MouseDown(std::int16_t /*Button*/, std::int16_t /*Shift*/, float X,
                                   float Y) {
  // A press beyond the 13 x 4 cells (a board drawn larger) has no cell and is ignored.
  if (!On_Board(X, Y)) return;
  Get_Cardpos(X, Y);
  Press_Cell(t_.Card_X, t_.Card_Y);
}

// The range is checked before Card_State is indexed, since a cell can be passed in without having
// come from a point on the board.
void Game::Press_Cell(std::int16_t Pos_X, std::int16_t Pos_Y) {
  if (Pos_X < 1 || Pos_X > Board_Columns || Pos_Y < 1 || Pos_Y > Board_Rows) return;
  // The pressed cell, as Get_Cardpos leaves it for a press on it.
  t_.Card_X = Pos_X;
  t_.Card_Y = Pos_Y;
  // In steps 1 and 2 a cell whose state is not 0 is refused, so a first card at (3, 2) cannot be
  // pressed again and pair with itself. In step 0 two unequal cards lie open and a press on any
  // cell, open or not, turns them back.
  if (t_.Card_State(t_.Card_X, t_.Card_Y) != 0 && t_.Turn_Step != 0) return;
  if (t_.Turn_Step == 1 || t_.Turn_Step == 2) {
    Player_Card(t_.Turn_Step);
  } else {
    Turn_Back_Cards();
  }
}

// Needs Card_X and Card_Y set to a closed cell, and Step 1 or 2, which is also the index into
// Open_Num.
void Game::Player_Card(std::int16_t Step) {
  const std::int16_t x = t_.Card_X;
  const std::int16_t y = t_.Card_Y;
  Chg_Numxy(t_, t_.Card_Table(x, y));
  view_.Set_Facecard_One(x, y, t_.Num_X, t_.Num_Y);
  Memory_Card(t_.Num_X, x, y);
  t_.Open_Num(Step) = t_.Num_X;
  if (Step == 1) {
    t_.Turn_Step = 2;
    t_.Card_State(x, y) = 1;
    view_.Set_Caption(Element::Lbl_Msg, Prompt_Second_Card);
    return;
  }
  t_.Card_State(x, y) = 1;
  // Open_Num holds ranks only, so two sevens of different suits are a pair.
  if (t_.Open_Num(1) == t_.Open_Num(2)) {
    Hit(0);
    return;
  }
  view_.Set_Caption(Element::Lbl_Msg, Prompt_Look);
  t_.Turn_Step = 0;
}

// Closes the cells in state 1, leaves other states alone, and passes the turn: Com_Turn still
// names the side that has just played.
void Game::Turn_Back_Cards() {
  for (std::int16_t x = 1; x <= Board_Columns; ++x) {
    for (std::int16_t y = 1; y <= Board_Rows; ++y) {
      if (t_.Card_State(x, y) != 1) continue;
      view_.Set_Backcard_One(x, y);
      t_.Card_State(x, y) = 0;
    }
  }
  t_.Open_Num(1) = 0;
  t_.Open_Num(2) = 0;
  t_.Turn_Step = 1;
  if (t_.Com_Turn != 0) {
    view_.Set_Caption(Element::Lbl_Msg, Prompt_First_Card);
    t_.Com_Turn = 0;
    view_.Set_Enabled(Element::Pic_DispCards, true);
    view_.Set_Enabled(Element::Cmd_Restart, true);
    view_.Set_Enabled(Element::Cmd_Quit, true);
    return;
  }
  view_.Set_Caption(Element::Lbl_Msg,
                    view_.Get_Caption(Element::Lbl_ComName) + Prompt_Computer_Suffix);
  t_.Com_Turn = 1;
  // Disabled before the pump, whose events could otherwise start a press or an abort in the middle
  // of the hand-over.
  view_.Set_Enabled(Element::Pic_DispCards, false);
  view_.Set_Enabled(Element::Cmd_Restart, false);
  view_.Set_Enabled(Element::Cmd_Quit, false);
  // The number is copied into the call before the events run, so a change made by them shows in
  // the comparison.
  if (Pump_In_Game(game_number_)) Com_Thinking();
}

void Game::Cmd_Restart_Click() {
  if (!Game_Running()) {
    // Game_Running reads this caption, so it changes before the pump below can run another
    // handler.
    view_.Set_Caption(Element::Cmd_Restart, Caption_Abort);
    if (t_.Com_Turn == 0) {
      view_.Set_Caption(Element::Lbl_Msg, Prompt_First_Card);
      view_.Set_Enabled(Element::Cmd_Setup, false);
      view_.Set_Enabled(Element::Pic_DispCards, true);
      return;
    }
    view_.Set_Enabled(Element::Pic_DispCards, false);
    view_.Set_Enabled(Element::Cmd_Restart, false);
    view_.Set_Enabled(Element::Cmd_Quit, false);
    view_.Set_Enabled(Element::Cmd_Setup, false);
    view_.Set_Caption(Element::Lbl_Msg,
                      view_.Get_Caption(Element::Lbl_ComName) + Prompt_Computer_Suffix);
    if (Pump_In_Game(game_number_)) Com_Thinking();
    return;
  }
  if (platform_.Ask(Abort_Question, Abort_Title, Buttons::YesNo) != Answer::Yes) return;
  Next_Stage();
  view_.Set_Enabled(Element::Cmd_Setup, true);
  view_.Set_Enabled(Element::Pic_DispCards, false);
  // The side that Kousyu names opens the next game, whoever's turn was broken off.
  t_.Com_Turn = t_.Kousyu;
  view_.Set_Caption(Element::Lbl_Msg, Prompt_Waiting_After_Abort);
  view_.Set_Caption(Element::Cmd_Restart, Caption_Start);
}
