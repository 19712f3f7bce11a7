// Pair capture, scoring and the end of a game.
#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace {

using Capture = GameFixture;

// After Start_Game the card at column x, row y carries the numbers x and y, so two cells of column
// 4 make a pair. Each press uses up one scripted draw, which is why a percent is queued before
// each of them. The exact trace also fixes the order: both cards move to the pile and the score
// changes before the pump, and the board is enabled only after it.
TEST_F(Capture, PlayersPairThatIsNotTheLast) {
  Start_Game();
  platform.Script_Percent(1);
  Press(4, 1);
  platform.Script_Percent(1);
  Press(4, 3);
  EXPECT_EQ(Take_Trace(),
            (Trace{"Set_Facecard_One 4 1 4 1", "draws 1", "Lbl_Msg = ２枚目を選択してね",
                   "Set_Facecard_One 4 3 4 3", "draws 1", "Pic_DispCards off", "pause 1000",
                   "Set_Putcard_One 0 1 4 1", "Set_Backcard_Erase 4 1", "Set_Putcard_One 0 2 4 3",
                   "Set_Backcard_Erase 4 3", "Lbl_Point(0) = 1", "pump", "Pic_DispCards on",
                   "Lbl_Msg = １枚目を選択してね"}));
  EXPECT_EQ(t.Turn_Step, 1);
  EXPECT_EQ(t.Open_Num(1), 0);
  EXPECT_EQ(t.Open_Num(2), 0);
  EXPECT_EQ(t.Point(0), 1);
  // The pile counts cards while the score counts pairs, so one capture adds 2 here and 1 to the
  // point.
  EXPECT_EQ(t.Put_Count(0), 2);
  for (int y : {1, 3}) {
    EXPECT_EQ(t.Card_State(4, y), 2);
    EXPECT_EQ(t.Com_Memory(4, y), 0) << "remembered as turned, forgotten when taken";
  }
  EXPECT_EQ(view.Pile(0), (std::vector<std::string>{"face 4 1", "face 4 3"}));
}

// Hit is called directly on two cards set face up by hand, so no press or draw comes first. It
// returns false because cards remain, and the trace stops at the pump: enabling the board and
// asking for a first card belong to the player's capture only.
TEST_F(Capture, ComputersPairThatIsNotTheLastKeepsTheBoardDisabled) {
  Start_Game();
  t.Card_State(6, 2) = 1;
  t.Card_State(6, 4) = 1;
  view.Set_Enabled(Element::Pic_DispCards, false);
  // Set_Enabled writes to the trace as well, so the setup is cleared to leave only what Hit does.
  trace.clear();
  EXPECT_FALSE(game.Hit(1));
  EXPECT_EQ(Take_Trace(), (Trace{"Pic_DispCards off", "pause 1000", "Set_Putcard_One 1 1 6 2",
                                 "Set_Backcard_Erase 6 2", "Set_Putcard_One 1 2 6 4",
                                 "Set_Backcard_Erase 6 4", "Lbl_Point(1) = 1", "pump"}));
  EXPECT_EQ(t.Turn_Step, 1);
}

// Two face-up cells and the trace entry that must come first when they are moved to the pile.
struct PileOrder {
  int x1, y1, x2, y2;
  const char* first;
};

// GoogleTest finds this by argument-dependent lookup and prints the entry instead of the raw bytes
// of the struct.
void PrintTo(const PileOrder& p, std::ostream* os) { *os << p.first; }

class CapturePileOrder : public Capture, public ::testing::WithParamInterface<PileOrder> {};

TEST_P(CapturePileOrder, VisitsColumnByColumn) {
  Start_Game();
  const auto& p = GetParam();
  t.Card_State(p.x1, p.y1) = 1;
  t.Card_State(p.x2, p.y2) = 1;
  game.Set_Backcard_Move(1);
  // Two entries for each card: one puts it on the pile, one erases it from the board.
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_EQ(trace[0], p.first);
  EXPECT_EQ(view.Cell(p.x1, p.y1), "bare");
  EXPECT_EQ(view.Cell(p.x2, p.y2), "bare");
}

// Column 5 goes before column 12 although its card lies in a lower row, which a row-by-row scan
// would get wrong; within column 7, row 1 goes before row 4. The cells are listed in the opposite
// order, and the first two differ in rank, since the move goes by Card_State alone.
INSTANTIATE_TEST_SUITE_P(Pairs, CapturePileOrder,
                         ::testing::Values(PileOrder{12, 3, 5, 4, "Set_Putcard_One 1 1 5 4"},
                                           PileOrder{7, 4, 7, 1, "Set_Putcard_One 1 1 7 1"}));

// The last pair, with the counts before it and who takes it.
struct LastPair {
  // The pairs before the capture add up to 25 in every case, so this one is the 26th and empties
  // the table.
  std::int16_t Target, before0, before1;
  const char* result;
  const char* counter;
};

void PrintTo(const LastPair& p, std::ostream* os) { *os << p.result; }

class GameEnd : public Capture, public ::testing::WithParamInterface<LastPair> {
 protected:
  void SetUp() override {
    Start_Game();
    Leave_Only({{13, 1}, {13, 2}});
    t.Point(0) = GetParam().before0;
    t.Point(1) = GetParam().before1;
    // Two cards for each pair already won, so the next pile positions follow on from the score.
    t.Put_Count(0) = static_cast<std::int16_t>(2 * GetParam().before0);
    t.Put_Count(1) = static_cast<std::int16_t>(2 * GetParam().before1);
    t.Card_State(13, 1) = 1;
    t.Card_State(13, 2) = 1;
    trace.clear();
  }
  Trace Expected_Until_Question() const {
    const auto side = std::to_string(GetParam().Target);
    // With 13 pairs before it the side holds 26 cards, so the last two go to positions 27 and 28;
    // with 25 pairs, to 51 and 52.
    const auto count = std::to_string(GetParam().Target == 0 ? 1 + GetParam().before0 * 2
                                                             : 1 + GetParam().before1 * 2);
    const auto next = std::to_string(std::stoi(count) + 1);
    return {"Pic_DispCards off",
            "pause 1000",
            "Set_Putcard_One " + side + " " + count + " 13 1",
            "Set_Backcard_Erase 13 1",
            "Set_Putcard_One " + side + " " + next + " 13 2",
            "Set_Backcard_Erase 13 2",
            GetParam().counter,
            "pump",
            std::string("ask [終了] ") + GetParam().result + "\r\nもう一度やりますか？"};
  }
};

TEST_P(GameEnd, YesDealsAfreshAndWaits) {
  t.Kousyu = 1;
  // For Target 1 this starts at 0, so the 1 expected afterwards can only come from Kousyu.
  t.Com_Turn = static_cast<std::int16_t>(1 - GetParam().Target);
  // The buttons start disabled when the computer takes the last pair, yet they must be enabled
  // after the new deal in both cases.
  view.Set_Enabled(Element::Cmd_Restart, GetParam().Target == 0);
  view.Set_Enabled(Element::Cmd_Quit, GetParam().Target == 0);
  trace.clear();
  platform.answers.push_back(Answer::Yes);
  // The new deal shuffles inside Hit, so its draws must be queued before the call.
  Script_Plain_Shuffle();
  EXPECT_TRUE(game.Hit(GetParam().Target));

  Trace expected = Expected_Until_Question();
  expected.insert(expected.end(), Next_Stage_Trace.begin(), Next_Stage_Trace.end());
  expected.insert(expected.end(), {"Cmd_Setup on", "Cmd_Restart on", "Cmd_Quit on",
                                   "Lbl_Msg = [ゲーム開始]ボタンでスタートします。",
                                   "Cmd_Restart = ゲーム開始(&S)"});
  EXPECT_EQ(Take_Trace(), expected);
  EXPECT_EQ(t.Com_Turn, 1) << "the side from the settings opens the next game";
  EXPECT_EQ(t.Turn_Step, 1);
  EXPECT_EQ(t.Point(0) + t.Point(1), 0);
  EXPECT_FALSE(view.Enabled(Element::Pic_DispCards));
  EXPECT_TRUE(view.Enabled(Element::Cmd_Restart));
  EXPECT_TRUE(view.Enabled(Element::Cmd_Quit));
  EXPECT_TRUE(view.Enabled(Element::Cmd_Setup));
  EXPECT_EQ(view.Cell(13, 1), "back");
  EXPECT_TRUE(view.Pile(0).empty());
}

TEST_P(GameEnd, NoEndsTheProgramThere) {
  platform.answers.push_back(Answer::No);
  // The No answer leaves Hit by an exception, so "end" is the last entry and no new deal follows.
  EXPECT_THROW(game.Hit(GetParam().Target), ProgramEnded);
  Trace expected = Expected_Until_Question();
  expected.push_back("end");
  EXPECT_EQ(Take_Trace(), expected);
}

// The winner depends on the totals, not on who takes the last pair: from 14 to 11 the computer
// reaches 12 and still loses. From 12 to 13 the player's pair makes it 13 all, a draw.
INSTANTIATE_TEST_SUITE_P(
    Results, GameEnd,
    ::testing::Values(LastPair{0, 13, 12, "あなたの勝ちです。", "Lbl_Point(0) = 14"},
                      LastPair{1, 14, 11, "あなたの勝ちです。", "Lbl_Point(1) = 12"},
                      LastPair{1, 12, 13, "コンピュータの勝ちです。", "Lbl_Point(1) = 14"},
                      LastPair{0, 11, 14, "コンピュータの勝ちです。", "Lbl_Point(0) = 12"},
                      LastPair{0, 12, 13, "引き分けです。", "Lbl_Point(0) = 13"},
                      LastPair{1, 13, 12, "引き分けです。", "Lbl_Point(1) = 13"},
                      LastPair{1, 0, 25, "コンピュータの勝ちです。", "Lbl_Point(1) = 26"}));

TEST_F(Capture, NextStageTouchesNoButtonAndNoTurnFlag) {
  Start_Game();
  // Com_Turn and Kousyu differ on purpose, so copying one to the other would show; Turn_Step and
  // Com_Memory hold values that the new stage must reset.
  t.Com_Turn = 1;
  t.Kousyu = 0;
  t.Com_Level = 4;
  t.Turn_Step = 0;
  t.Com_Memory(3, 3) = 3;
  Script_Plain_Shuffle();
  game.Next_Stage();
  EXPECT_EQ(Take_Trace(), Next_Stage_Trace);
  EXPECT_EQ(t.Com_Turn, 1);
  EXPECT_EQ(t.Kousyu, 0);
  EXPECT_EQ(t.Com_Level, 4);
  EXPECT_EQ(t.Turn_Step, 1);
  EXPECT_EQ(t.Com_Memory(3, 3), 0);
  EXPECT_TRUE(view.Enabled(Element::Pic_DispCards)) << "the running game had it enabled";
  EXPECT_EQ(view.Get_Caption(Element::Cmd_Restart), "ゲーム中止(&S)");
}

// A click on the start / abort button queued during the pause runs at the pump inside the
// capture; when it aborts the game, nothing of the finished try may go on.
TEST_F(Capture, AbortAtThePumpPointEndsTheTry) {
  Start_Game();
  platform.Script_Percent(100);
  Press(2, 1);
  platform.Script_Percent(100);
  platform.on_pump = [this] {
    // The hook removes itself first, so a later pump does not abort again.
    platform.on_pump = nullptr;
    platform.answers.push_back(Answer::Yes);
    Script_Plain_Shuffle();
    game.Cmd_Restart_Click();
  };
  Press(2, 4);
  EXPECT_EQ(view.Get_Caption(Element::Cmd_Restart), "ゲーム開始(&S)");
  EXPECT_EQ(view.Get_Caption(Element::Lbl_Msg), "[ゲーム開始]ボタンでスタートします");
  EXPECT_FALSE(view.Enabled(Element::Pic_DispCards));
  // The point was counted before the pump; the new deal of the abort set it back to 0.
  EXPECT_EQ(t.Point(0), 0);
  // The abort's own last step ends the trace, so the capture neither enabled the board nor asked
  // for a first card afterwards.
  EXPECT_EQ(trace.back(), "Cmd_Restart = ゲーム開始(&S)");
}

}  // namespace
