// Turn control: starting and aborting games, the player's presses and the hand-over of turns.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/game_fixture.h"

namespace {

using TurnControl = GameFixture;

// The prompt shown while two unequal cards lie open, until a press turns them back.
const char Look[] = "Lbl_Msg = 覚えたら、画面をクリックしてね";

TEST_F(TurnControl, StartWithThePlayerToOpen) {
  Start_Up();
  trace.clear();
  game.Cmd_Restart_Click();
  EXPECT_EQ(Take_Trace(), (Trace{"Cmd_Restart = ゲーム中止(&S)", "Lbl_Msg = １枚目を選択してね",
                                 "Cmd_Setup off", "Pic_DispCards on"}));
}

TEST_F(TurnControl, StartWithTheComputerToOpen) {
  Start_Up();
  // Start-up has dealt already, so the cards are put in order afterwards. The column is then the
  // rank and the row the suit: the card at (2, 2) is rank 2 of suit 2.
  Deal_In_Order();
  // Both are set, as start-up does for a stored side of 1; the settings are not read again at the
  // restart.
  t.Kousyu = 1;
  t.Com_Turn = 1;
  trace.clear();
  // The script has to follow the order of the draws: a cell, its memory percentage, the next cell,
  // its percentage. A cell takes two draws and a percentage one, so the trace shows 2, then 1 + 2
  // = 3, then 1.
  platform.Script_Cell(1, 1);
  platform.Script_Percent(100);
  platform.Script_Cell(2, 2);
  platform.Script_Percent(100);
  game.Cmd_Restart_Click();
  // The board is off while the computer plays and on again at the end, because the player's press
  // has to turn the missed cards back. Restart and quit stay off until then.
  EXPECT_EQ(Take_Trace(),
            (Trace{"Cmd_Restart = ゲーム中止(&S)", "Pic_DispCards off", "Cmd_Restart off",
                   "Cmd_Quit off", "Cmd_Setup off", "Lbl_Msg = COM-LV3の番です", "pump",
                   "pause 1000", "draws 2", "Set_Facecard_One 1 1 1 1", "draws 3", "pause 1000",
                   "Set_Facecard_One 2 2 2 2", "draws 1", Look, "Pic_DispCards on"}));
}

// The ways a press on cell (x, y) reaches the rules: the mouse anywhere on the cell, through
// the board-press handler, and the cell itself, as the keyboard and a screen reader name it.
struct PressWay {
  const char* name;
  std::function<void(Game&, int x, int y)> press;
};

void PrintTo(const PressWay& w, std::ostream* os) { *os << w.name; }

void Mouse_At(Game& game, float x, float y) { game.Pic_DispCards_MouseDown(1, 0, x, y); }

const PressWay Press_Ways[] = {
    {"mouse_at_the_centre",
     [](Game& g, int x, int y) {
       Mouse_At(g, static_cast<float>(Cell_Centre_X(x)), static_cast<float>(Cell_Centre_Y(y)));
     }},
    {"mouse_at_the_top_left",
     [](Game& g, int x, int y) {
       Mouse_At(g, static_cast<float>(Cell_Left(x)), static_cast<float>(Cell_Top(y)));
     }},
    {"mouse_at_the_bottom_right",
     [](Game& g, int x, int y) {
       // The right and bottom edges belong to the next cell, so the point is moved a quarter pixel
       // inwards to stay in this one.
       Mouse_At(g, static_cast<float>(Cell_Left(x) + Cell_Width) - 0.25f,
                static_cast<float>(Cell_Top(y) + Cell_Height) - 0.25f);
     }},
    {"cell",
     [](Game& g, int x, int y) {
       g.Press_Cell(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
     }},
};

class PressWays : public TurnControl, public ::testing::WithParamInterface<PressWay> {
 protected:
  // Hides the fixture's Press, so that the test body below runs once for each way. Checking Card_X
  // and Card_Y shows that each way names the same cell.
  void Press(int x, int y) {
    GetParam().press(game, x, y);
    EXPECT_EQ(t.Card_X, x);
    EXPECT_EQ(t.Card_Y, y);
  }
};

TEST_P(PressWays, PlayersMissThenTheComputersMissThenThePlayerAgain) {
  Start_Game();
  platform.Script_Percent(100);
  Press(5, 1);
  platform.Script_Percent(100);
  Press(2, 3);
  EXPECT_EQ(Take_Trace(),
            (Trace{"Set_Facecard_One 5 1 5 1", "draws 1", "Lbl_Msg = ２枚目を選択してね",
                   "Set_Facecard_One 2 3 2 3", "draws 1", Look}));
  // Step 0 means that a miss is on show and the next press only closes it.
  EXPECT_EQ(t.Turn_Step, 0);

  // The computer's whole turn runs inside the player's next press, so its cells and percentages
  // must be queued beforehand.
  platform.Script_Cell(7, 1);
  platform.Script_Percent(100);
  platform.Script_Cell(8, 1);
  platform.Script_Percent(100);
  Press(5, 1);  // a face-up card: any press after a miss turns the cards back
  // The cards go back in column order, not in the order they were opened: (2, 3) comes before (5,
  // 1), which was opened first.
  EXPECT_EQ(Take_Trace(),
            (Trace{"Set_Backcard_One 2 3", "Set_Backcard_One 5 1", "Lbl_Msg = COM-LV3の番です",
                   "Pic_DispCards off", "Cmd_Restart off", "Cmd_Quit off", "pump", "pause 1000",
                   "draws 2", "Set_Facecard_One 7 1 7 1", "draws 3", "pause 1000",
                   "Set_Facecard_One 8 1 8 1", "draws 1", Look, "Pic_DispCards on"}));
  // The turn is still the computer's while its miss is on show; the next press hands it over.
  EXPECT_EQ(t.Com_Turn, 1);

  // This press names a face-down card, but it is used up in closing the computer's miss. The
  // player has to press again to open a first card.
  Press(12, 4);
  EXPECT_EQ(Take_Trace(),
            (Trace{"Set_Backcard_One 7 1", "Set_Backcard_One 8 1", "Lbl_Msg = １枚目を選択してね",
                   "Pic_DispCards on", "Cmd_Restart on", "Cmd_Quit on"}));
  EXPECT_EQ(t.Com_Turn, 0);
  EXPECT_EQ(t.Turn_Step, 1);
  EXPECT_EQ(t.Open_Num(1), 0);
  EXPECT_EQ(t.Card_State(12, 4), 0) << "the pressed card is not turned";
}

INSTANTIATE_TEST_SUITE_P(Ways, PressWays, ::testing::ValuesIn(Press_Ways),
                         [](const ::testing::TestParamInfo<PressWay>& param) {
                           return std::string(param.param.name);
                         });

// A cell beyond the 13 x 4 board reaches no table.
TEST_F(TurnControl, PressOnACellBeyondTheBoardIsIgnored) {
  Start_Game();
  // The first four pairs lie one step beyond the left, right, top and bottom edges in turn.
  for (auto [x, y] : {std::pair{0, 1}, {14, 1}, {1, 0}, {1, 5}, {-1, -1}}) {
    game.Press_Cell(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  }
  EXPECT_TRUE(trace.empty());
  // Card_X keeps its starting 0, so the cell was turned away before being noted.
  EXPECT_EQ(t.Card_X, 0);
  EXPECT_EQ(t.Turn_Step, 1);
}

TEST_F(TurnControl, ComputersPromptUsesTheNameLabelOfTheMoment) {
  Start_Game();
  view.Set_Caption(Element::Lbl_ComName, "COM-LV5");
  // Builds a miss on show by hand: two open cards and step 0, so that the next press starts the
  // computer's turn.
  t.Card_State(1, 1) = 1;
  t.Card_State(2, 1) = 1;
  t.Turn_Step = 0;
  Leave_Only({{1, 1}, {2, 1}, {1, 2}, {2, 2}});
  platform.Script_Percent(100);
  platform.Script_Percent(100);
  trace.clear();
  Press(1, 4);
  // Two cards are turned back first, so the prompt is the third line. Com_Level was not changed,
  // which proves that the 5 comes from the label.
  EXPECT_EQ(trace.at(2), "Lbl_Msg = COM-LV5の番です");
}

struct Ignored {
  const char* name;
  int x, y;
};

void PrintTo(const Ignored& i, std::ostream* os) { *os << i.name; }

class IgnoredPress : public TurnControl, public ::testing::WithParamInterface<Ignored> {};

TEST_P(IgnoredPress, ChangesNothingWhileACardIsAwaited) {
  Start_Game();
  // Gives the second row of the suite a taken cell to press.
  Mark_Taken(9, 1, 9, 2, 0);
  // A draw of 1 is within level 3's rate of 50, so the opened card is remembered and the memory
  // compared below is not simply empty.
  platform.Script_Percent(1);
  Press(3, 3);
  trace.clear();
  // A copy of the tables, since the press would act on t itself.
  const Module1 before = t;
  Press(GetParam().x, GetParam().y);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(t.Turn_Step, before.Turn_Step);
  EXPECT_EQ(t.Open_Num(1), before.Open_Num(1));
  EXPECT_EQ(t.Com_Memory(GetParam().x, GetParam().y),
            before.Com_Memory(GetParam().x, GetParam().y));
}

INSTANTIATE_TEST_SUITE_P(Cells, IgnoredPress,
                         ::testing::Values(Ignored{"first_card_again", 3, 3},
                                           Ignored{"taken_cell", 9, 2}));

TEST_F(TurnControl, PressOutsideTheCellsIsIgnored) {
  Start_Game();
  // The board is 13 x 51 = 663 pixels wide and 4 x 76 = 304 high, so 663 and 304 are the first
  // positions outside. Truncating -0.5 would give 0 and so row 1, which is why negative positions
  // must be refused before that.
  for (auto [x, y] : {std::pair{663.0f, 10.0f}, {10.0f, 304.0f}, {-1.0f, 10.0f}, {10.0f, -0.5f}}) {
    game.Pic_DispCards_MouseDown(1, 0, x, y);
  }
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(t.Card_X, 0);
}

class AnyButton : public TurnControl, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// All 15 combinations must give the same trace, so neither argument may influence the press.
TEST_P(AnyButton, ActsLikeAPlainLeftPress) {
  Start_Game();
  platform.Script_Percent(100);
  const auto [button, shift] = GetParam();
  Press(6, 2, static_cast<std::int16_t>(button), static_cast<std::int16_t>(shift));
  EXPECT_EQ(Take_Trace(),
            (Trace{"Set_Facecard_One 6 2 6 2", "draws 1", "Lbl_Msg = ２枚目を選択してね"}));
}

// Buttons left, right and middle; no modifier, Shift, Ctrl, Alt and all three.
INSTANTIATE_TEST_SUITE_P(ButtonsAndShifts, AnyButton,
                         ::testing::Combine(::testing::Values(1, 2, 4),
                                            ::testing::Values(0, 1, 2, 4, 7)));

TEST_F(TurnControl, EqualRankOfAnotherSuitIsAPairADifferentRankNever) {
  Start_Game();
  // Each draw of 1 is within level 3's rate of 50, so the computer remembers the card just opened.
  platform.Script_Percent(1);
  Press(11, 2);
  platform.Script_Percent(1);
  Press(11, 4);
  EXPECT_EQ(t.Point(0), 1);
  EXPECT_EQ(t.Com_Memory(11, 2), 0) << "both cards were remembered, then taken";
  platform.Script_Percent(1);
  // The player goes on straight after a pair, with no press needed to close it. Ranks 10 and 12 do
  // not match, so the score stays at 1 and both cards stay remembered.
  Press(10, 1);
  platform.Script_Percent(1);
  Press(12, 1);
  EXPECT_EQ(t.Point(0), 1);
  EXPECT_EQ(t.Com_Memory(10, 1), 10);
  EXPECT_EQ(t.Com_Memory(12, 1), 12);
}

struct Position {
  float x, y;
  std::int16_t column, row;
};

void PrintTo(const Position& p, std::ostream* os) { *os << p.x << "," << p.y; }

class GetCardpos : public TurnControl, public ::testing::WithParamInterface<Position> {};

TEST_P(GetCardpos, MapsBoardPixelsToCells) {
  // The result is left in Card_X and Card_Y, not returned.
  game.Get_Cardpos(GetParam().x, GetParam().y);
  EXPECT_EQ(t.Card_X, GetParam().column);
  EXPECT_EQ(t.Card_Y, GetParam().row);
}

// Cells are 51 pixels wide and 76 high, and a position on an edge counts for the later cell. 611
// is still column 12, while 612 = 12 x 51 starts column 13; 227 is row 3, while 228 = 3 x 76
// starts row 4.
INSTANTIATE_TEST_SUITE_P(Edges, GetCardpos,
                         ::testing::Values(Position{0, 0, 1, 1}, Position{50, 75, 1, 1},
                                           Position{50.9f, 75.9f, 1, 1}, Position{51, 76, 2, 2},
                                           Position{662, 303, 13, 4}, Position{611, 227, 12, 3},
                                           Position{612, 228, 13, 4}));

class Abort : public TurnControl {
 protected:
  // Each test begins in the middle of a turn, with one card open and the second awaited, so an
  // abort has something to undo or keep.
  void SetUp() override {
    Start_Game();
    platform.Script_Percent(100);
    Press(4, 4);
    trace.clear();
  }
};

TEST_F(Abort, AnswerNoLeavesEverythingAsItWas) {
  platform.answers.push_back(Answer::No);
  game.Cmd_Restart_Click();
  EXPECT_EQ(Take_Trace(), (Trace{"ask [中止確認] ゲームを中止しますか？"}));
  // The open card and the step that awaits the second one both survive the question.
  EXPECT_EQ(t.Turn_Step, 2);
  EXPECT_EQ(t.Card_State(4, 4), 1);
  EXPECT_EQ(view.Get_Caption(Element::Cmd_Restart), "ゲーム中止(&S)");
}

TEST_F(Abort, AnswerYesWaitsForTheOpeningSideOfTheSettings) {
  // The side is changed during the game; the turn takes it over only when the abort sets up the
  // next game.
  t.Kousyu = 1;
  platform.answers.push_back(Answer::Yes);
  // A Yes deals again at once, so the shuffle has to be scripted before the click.
  Script_Plain_Shuffle();
  game.Cmd_Restart_Click();
  EXPECT_EQ(
      Take_Trace(),
      (Trace{"ask [中止確認] ゲームを中止しますか？", "Set_Backcard_All", "draws 2000",
             "Lbl_Point(0) = 0", "Lbl_Point(1) = 0", "Clear_Putcards 0", "Clear_Putcards 1",
             "Cmd_Setup on", "Pic_DispCards off", "Lbl_Msg = [ゲーム開始]ボタンでスタートします",
             "Cmd_Restart = ゲーム開始(&S)"}));
  EXPECT_EQ(t.Com_Turn, 1);
  EXPECT_EQ(t.Turn_Step, 1);
  EXPECT_EQ(t.Card_State(4, 4), 0);

  // The next start hands the first turn to the computer.
  platform.fallback.emplace(1);
  game.Cmd_Restart_Click();
  EXPECT_EQ(trace.at(1), "Pic_DispCards off");
  EXPECT_EQ(trace.at(5), "Lbl_Msg = COM-LV3の番です");
}

}  // namespace
