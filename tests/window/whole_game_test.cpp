// A whole game played through the real window and the real Qt platform, pauses shortened: the
// player presses cells with the mouse, misses now and then, and the computer plays its turns.
#include <map>
#include <vector>

#include "tests/window/main_window_fixture.h"

namespace {

class WholeGameTest : public MainWindowTest {
 protected:
  int Rank(int x, int y) const { return (tables.Card_Table(x, y) - 1) % 13 + 1; }

  // The face-down cells, each listed with the face-down cells of the same rank.
  std::map<int, std::vector<QPoint>> Face_Down_By_Rank() const {
    std::map<int, std::vector<QPoint>> cells;
    for (int y = 1; y <= 4; ++y) {
      for (int x = 1; x <= 13; ++x) {
        if (tables.Card_State(x, y) == 0) cells[Rank(x, y)].push_back({x, y});
      }
    }
    return cells;
  }

  // One try: a pair when one is left face down, except every third try, which misses.
  void Try_Once(int tries) {
    const auto cells = Face_Down_By_Rank();
    std::vector<QPoint> pair, miss;
    for (const auto& [rank, list] : cells) {
      if (list.size() >= 2 && pair.empty()) pair = {list[0], list[1]};
      if (miss.size() < 2) miss.push_back(list[0]);
    }
    const bool can_miss = miss.size() == 2;
    const std::vector<QPoint>& two = (tries % 3 == 2 && can_miss) || pair.empty() ? miss : pair;
    for (QPoint cell : two) Press_Board(Cell_Centre(cell.x(), cell.y()));
  }
};

TEST_F(WholeGameTest, GameRunsToItsEndAndTheTableWaitsForTheNext) {
  int pairs_when_asked = -1;
  bool board_bare_when_asked = false;
  platform.on_ask = [&] {
    pairs_when_asked = std::stoi(window.Get_Caption(Element::Lbl_Point_0)) +
                       std::stoi(window.Get_Caption(Element::Lbl_Point_1));
    const QImage board = Drawn_Board();
    board_bare_when_asked = board.pixelColor(25, 38) == QColor(0, 255, 0) &&
                            board.pixelColor(637, 265) == QColor(0, 255, 0);
  };
  platform.answers.push_back(Answer::Yes);  // play again
  Start_Game();
  int computer_turns = 0;
  int tries = 0;
  for (int presses = 0; presses < 400 && window.Get_Caption(Element::Cmd_Restart) != Caption_Start;
       ++presses) {
    ASSERT_TRUE(Board().isEnabled()) << "the board is off while the player is to press";
    if (tables.Turn_Step == 0) {
      computer_turns += tables.Com_Turn == 0;
      Press_Board(Cell_Centre(1, 1));  // the click after a miss: the computer's turn follows
      continue;
    }
    Try_Once(tries++);
  }
  ASSERT_EQ(window.Get_Caption(Element::Cmd_Restart), Caption_Start)
      << "the game did not end: step " << tables.Turn_Step << " com " << tables.Com_Turn
      << " points " << tables.Point(0) << ":" << tables.Point(1) << " msg "
      << window.Get_Caption(Element::Lbl_Msg);
  EXPECT_GT(computer_turns, 0);
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(platform.questions[0].title, "終了");
  EXPECT_EQ(pairs_when_asked, 26);
  EXPECT_TRUE(board_bare_when_asked);
  // Waiting for the next game: a fresh deal face down, counters back at 0, piles empty.
  EXPECT_EQ(window.Get_Caption(Element::Lbl_Msg), Prompt_Waiting);
  EXPECT_EQ(window.Get_Caption(Element::Lbl_Point_0), "0");
  EXPECT_FALSE(Board().isEnabled());
  EXPECT_TRUE(Button("Cmd_Setup").isEnabled());
  EXPECT_NE(Drawn_Board().pixelColor(25, 38), QColor(0, 255, 0));
}

}  // namespace
