// Whole games played through the real window and the real Qt platform, pauses shortened, by the
// tests' one player, on each way a player presses a cell: the mouse, the keys, a screen reader.
// The player takes pairs, gives the computer its turns, and the game runs to its end.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <string>
#include <utility>

#include "game/board_geometry.h"
#include "tests/support/player_bot.h"
#include "tests/window/board_keys_fixture.h"

namespace {

enum class Way { Mouse, Keys, Screen_Reader };

class WholeGameTest : public BoardKeysTest, public testing::WithParamInterface<Way> {
 protected:
  // The game started as a player on this way starts it: from the keyboard, Space on the start
  // button, which has the focus, then Tab to the board.
  void Start_On_The_Way() {
    if (GetParam() != Way::Keys) {
      Start_Game();
      return;
    }
    ASSERT_EQ(Focus(), &Button("Cmd_Restart"));
    Key(Qt::Key_Space);
    ASSERT_EQ(window.Get_Caption(Element::Cmd_Restart), "ゲーム中止(&S)");
    Tab_To_Board();
  }

  // The cell pressed as a player on this way presses it.
  void Press_On_The_Way(std::pair<int, int> cell) {
    const auto [x, y] = cell;
    ASSERT_TRUE(Board().isEnabled()) << "the board is off while the player is to press";
    switch (GetParam()) {
      case Way::Mouse:
        Press_Board(Cell_Centre(x, y));
        break;
      case Way::Keys:
        ASSERT_EQ(Focus(), &Board()) << "the focus did not come back to the board";
        Press_Key_At({x, y});
        break;
      case Way::Screen_Reader: {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&Board());
        ASSERT_NE(board, nullptr);
        QAccessibleInterface* cell_iface = board->child(Cell_Index(x, y));
        ASSERT_NE(cell_iface, nullptr);
        cell_iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        break;
      }
    }
  }
};

TEST_P(WholeGameTest, GameRunsToItsEndAndTheTableWaitsForTheNext) {
  int pairs_when_asked = -1;
  int points_when_asked = -1;
  bool board_bare_when_asked = false;
  platform.on_ask = [&] {
    pairs_when_asked = std::stoi(window.Get_Caption(Element::Lbl_Point_0)) +
                       std::stoi(window.Get_Caption(Element::Lbl_Point_1));
    points_when_asked = tables.Point(0) + tables.Point(1);
    const QImage board = Drawn_Board();
    board_bare_when_asked = board.pixelColor(25, 38) == QColor(0, 255, 0) &&
                            board.pixelColor(637, 265) == QColor(0, 255, 0);
  };
  platform.answers.push_back(Answer::Yes);  // play again
  ASSERT_NO_FATAL_FAILURE(Start_On_The_Way());
  int computer_turns = 0;
  for (int press = 0; press < 400 && window.Get_Caption(Element::Cmd_Restart) != Caption_Start;
       ++press) {
    // The click after a miss: the computer's turn follows.
    const bool in_a_try = tables.Turn_Step != 0;
    computer_turns += !in_a_try && tables.Com_Turn == 0;
    const auto [x, y] = Next_Press(tables, Aim::Win, press);
    ASSERT_NO_FATAL_FAILURE(Press_On_The_Way({x, y}));
    // A card of the player's try is the one pressed, turned up and left so until the next click.
    if (in_a_try && window.Get_Caption(Element::Cmd_Restart) != Caption_Start) {
      ASSERT_NE(tables.Card_State(x, y), 0) << "the press did not turn cell " << x << "," << y;
    }
  }
  ASSERT_EQ(window.Get_Caption(Element::Cmd_Restart), Caption_Start)
      << "the game did not end: step " << tables.Turn_Step << " com " << tables.Com_Turn
      << " points " << tables.Point(0) << ":" << tables.Point(1) << " msg "
      << window.Get_Caption(Element::Lbl_Msg);
  EXPECT_GT(computer_turns, 0);
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(platform.questions[0].title, "終了");
  EXPECT_EQ(pairs_when_asked, 26);
  EXPECT_EQ(points_when_asked, 26);
  EXPECT_TRUE(board_bare_when_asked);
  // Waiting for the next game: a fresh deal face down, counters back at 0, piles empty.
  EXPECT_EQ(window.Get_Caption(Element::Lbl_Msg), Prompt_Waiting);
  EXPECT_EQ(window.Get_Caption(Element::Lbl_Point_0), "0");
  EXPECT_FALSE(Board().isEnabled());
  EXPECT_TRUE(Button("Cmd_Setup").isEnabled());
  EXPECT_NE(Drawn_Board().pixelColor(25, 38), QColor(0, 255, 0));
}

std::string Way_Name(const testing::TestParamInfo<Way>& row) {
  switch (row.param) {
    case Way::Mouse:
      return "Mouse";
    case Way::Keys:
      return "Keys";
    case Way::Screen_Reader:
      return "ScreenReader";
  }
  return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Ways, WholeGameTest,
                         testing::Values(Way::Mouse, Way::Keys, Way::Screen_Reader), Way_Name);

}  // namespace
