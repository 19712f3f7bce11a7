// Steps that resume after a pause or a pump, when the game they belong to was aborted and the
// next one started meanwhile: they leave the new game as it is.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_fixture.h"

namespace {

const char Look[] = "Lbl_Msg = 覚えたら、画面をクリックしてね";

// A game running when a handler of the start / abort button gets in.
class GameChange : public GameFixture {
 protected:
  // The button clicked twice, as a player would: abort (Yes), then start. The shuffle's draws
  // go before whatever the script still holds for the game that was running; the draws of the
  // aborted game's steps, should any go on, come from a generator, and show in the trace.
  void Abort_And_Start() {
    std::deque<double> rest;
    rest.swap(platform.fractions);
    Script_Plain_Shuffle();
    platform.fractions.insert(platform.fractions.end(), rest.begin(), rest.end());
    platform.fallback.emplace(7);
    platform.answers.push_back(Answer::Yes);
    game.Cmd_Restart_Click();
    game.Cmd_Restart_Click();
  }
  // The abort answered Yes, as its handler draws it after a plain shuffle.
  static Trace Abort_Trace() {
    Trace out = {"ask [中止確認] ゲームを中止しますか？"};
    out.insert(out.end(), Next_Stage_Trace.begin(), Next_Stage_Trace.end());
    out.insert(out.end(),
               {"Cmd_Setup on", "Pic_DispCards off", "Lbl_Msg = [ゲーム開始]ボタンでスタートします",
                "Cmd_Restart = ゲーム開始(&S)"});
    return out;
  }
  // The trace before the abort, then the abort and the start of a game the player opens.
  static Trace Then_Aborted_And_Started_For_The_Player(Trace before) {
    const Trace abort = Abort_Trace();
    before.insert(before.end(), abort.begin(), abort.end());
    before.insert(before.end(), {"Cmd_Restart = ゲーム中止(&S)", "Lbl_Msg = １枚目を選択してね",
                                 "Cmd_Setup off", "Pic_DispCards on"});
    return before;
  }
  // The new game as its start left it, untouched by the old game's steps.
  void Expect_The_Player_To_Open() {
    EXPECT_EQ(t.Com_Turn, 0);
    EXPECT_EQ(t.Turn_Step, 1);
    EXPECT_EQ(t.Point(0) + t.Point(1), 0);
    for (int y = 1; y <= Board_Rows; ++y) {
      for (int x = 1; x <= Board_Columns; ++x) EXPECT_EQ(t.Card_State(x, y), 0) << x << " " << y;
    }
    EXPECT_EQ(view.Get_Caption(Element::Lbl_Msg), "１枚目を選択してね");
    EXPECT_TRUE(view.Enabled(Element::Pic_DispCards));
  }
};

// The capture's pump can abort the game and start the next one, the computer to open: that
// game's whole first turn runs there. The capture belongs to the aborted game and must leave the
// table as the new turn left it: the computer's two cards face up, waiting for the player's look.
TEST_F(GameChange, NewGameStartedAtTheCapturesPumpIsLeftAsItsTurnLeftIt) {
  Start_Game();
  t.Kousyu = 1;
  platform.Script_Percent(100);
  Press(4, 1);
  platform.Script_Percent(100);
  platform.on_pump = [this] {
    platform.on_pump = nullptr;
    platform.Script_Cell(1, 1);
    platform.Script_Percent(100);
    platform.Script_Cell(2, 2);
    platform.Script_Percent(100);
    Abort_And_Start();
  };
  Press(4, 3);
  Trace expected = {"Set_Facecard_One 4 1 4 1",
                    "draws 1",
                    "Lbl_Msg = ２枚目を選択してね",
                    "Set_Facecard_One 4 3 4 3",
                    "draws 1",
                    "Pic_DispCards off",
                    "pause 1000",
                    "Set_Putcard_One 0 1 4 1",
                    "Set_Backcard_Erase 4 1",
                    "Set_Putcard_One 0 2 4 3",
                    "Set_Backcard_Erase 4 3",
                    "Lbl_Point(0) = 1",
                    "pump"};
  const Trace abort = Abort_Trace();
  expected.insert(expected.end(), abort.begin(), abort.end());
  expected.insert(expected.end(),
                  {"Cmd_Restart = ゲーム中止(&S)", "Pic_DispCards off", "Cmd_Restart off",
                   "Cmd_Quit off", "Cmd_Setup off", "Lbl_Msg = COM-LV3の番です", "pump",
                   "pause 1000", "draws 2", "Set_Facecard_One 1 1 1 1", "draws 3", "pause 1000",
                   "Set_Facecard_One 2 2 2 2", "draws 1", Look, "Pic_DispCards on"});
  EXPECT_EQ(Take_Trace(), expected);
  EXPECT_EQ(t.Turn_Step, 0);
  EXPECT_EQ(t.Com_Turn, 1);
  EXPECT_EQ(t.Open_Num(1), 1);
  EXPECT_EQ(t.Open_Num(2), 2);
  EXPECT_EQ(t.Card_State(1, 1), 1);
  EXPECT_EQ(t.Card_State(2, 2), 1);
  EXPECT_EQ(t.Point(0), 0);
  EXPECT_EQ(view.Get_Caption(Element::Lbl_Msg), "覚えたら、画面をクリックしてね");
  EXPECT_TRUE(view.Enabled(Element::Pic_DispCards));
  EXPECT_FALSE(view.Enabled(Element::Cmd_Restart));
  EXPECT_FALSE(view.Enabled(Element::Cmd_Quit));
}

// The computer's turn, opened by the start button: a remembered pair, then a miss by chance.
// Each pause and pump of the turn, in order, as the undisturbed turn draws it.
const Trace Computers_Turn = {
    "Cmd_Restart = ゲーム中止(&S)", "Pic_DispCards off", "Cmd_Restart off", "Cmd_Quit off",
    "Cmd_Setup off", "Lbl_Msg = COM-LV3の番です", "pump",
    // The opening pause, then the remembered pair.
    "pause 1000", "Set_Facecard_One 3 1 3 1", "pause 1000", "Set_Facecard_One 3 2 3 2",
    "pause 1000", "Pic_DispCards off", "pause 1000", "Set_Putcard_One 1 1 3 1",
    "Set_Backcard_Erase 3 1", "Set_Putcard_One 1 2 3 2", "Set_Backcard_Erase 3 2",
    "Lbl_Point(1) = 1", "pump", "pause 1000", "pump",
    // The miss by chance.
    "draws 2", "Set_Facecard_One 1 1 1 1", "draws 3", "pause 1000", "Set_Facecard_One 2 1 2 1",
    "draws 1", Look, "Pic_DispCards on"};

struct Change {
  const char* name;
  const char* at;  // "pause 1000" or "pump"
  int nth;         // which of them in the turn, from 1
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class ComputersTurnChange : public GameChange, public ::testing::WithParamInterface<Change> {};

// No button that could abort the game is enabled in the computer's turn, and a pause runs no
// handler; a step that resumes there still looks whether its game is the one running, so that
// the computer never plays in the player's new game.
TEST_P(ComputersTurnChange, TurnStopsAndTheNewGameWaitsForThePlayer) {
  const Change& c = GetParam();
  Start_Up();
  Deal_In_Order();
  t.Kousyu = 1;
  t.Com_Turn = 1;
  for (int y : {1, 2}) t.Com_Memory(3, y) = 3;
  platform.Script_Cell(1, 1);
  platform.Script_Percent(100);
  platform.Script_Cell(2, 1);
  platform.Script_Percent(100);
  trace.clear();
  int seen = 0;
  auto hook = [&, this] {
    if (trace.back() != c.at || ++seen != c.nth) return;
    t.Kousyu = 0;
    Abort_And_Start();
  };
  platform.on_pause = hook;
  platform.on_pump = hook;
  game.Cmd_Restart_Click();

  // The undisturbed turn up to that pause or pump, then the abort and the new game's start.
  Trace expected;
  int count = 0;
  for (const std::string& entry : Computers_Turn) {
    expected.push_back(entry);
    if (entry == c.at && ++count == c.nth) break;
  }
  ASSERT_EQ(count, c.nth) << "the turn has no such pause or pump";
  EXPECT_EQ(Take_Trace(), Then_Aborted_And_Started_For_The_Player(expected));
  Expect_The_Player_To_Open();
}

INSTANTIATE_TEST_SUITE_P(
    Points, ComputersTurnChange,
    ::testing::Values(Change{"pump_before_the_turn", "pump", 1},
                      Change{"opening_pause", "pause 1000", 1},
                      Change{"pause_between_the_remembered_cards", "pause 1000", 2},
                      Change{"pause_before_the_capture", "pause 1000", 3},
                      Change{"capture_pause", "pause 1000", 4}, Change{"capture_pump", "pump", 2},
                      Change{"pause_after_the_capture", "pause 1000", 5},
                      Change{"pump_after_the_capture", "pump", 3},
                      Change{"pause_between_the_chance_cards", "pause 1000", 6}),
    [](const ::testing::TestParamInfo<Change>& param) { return std::string(param.param.name); });

// The pump of the hand-over after the player's miss, before the computer's turn begins.
TEST_F(GameChange, NewGameStartedAtTheHandOversPumpGetsNoComputersTurn) {
  Start_Game();
  platform.Script_Percent(100);
  Press(5, 1);
  platform.Script_Percent(100);
  Press(2, 3);
  trace.clear();
  platform.on_pump = [this] {
    platform.on_pump = nullptr;
    Abort_And_Start();
  };
  Press(5, 1);
  EXPECT_EQ(Take_Trace(),
            Then_Aborted_And_Started_For_The_Player(
                {"Set_Backcard_One 2 3", "Set_Backcard_One 5 1", "Lbl_Msg = COM-LV3の番です",
                 "Pic_DispCards off", "Cmd_Restart off", "Cmd_Quit off", "pump"}));
  Expect_The_Player_To_Open();
}

}  // namespace
