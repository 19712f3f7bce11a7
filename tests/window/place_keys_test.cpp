// A place typed on the board: G, the column and the row move the cursor to that cell in at most
// four keys; any other key cancels the entry, which presses and moves nothing; the keys wait as
// the board's other keys do through a pause and behind a question.
#include <initializer_list>
#include <memory>
#include <vector>

#include "tests/window/board_keys_fixture.h"

namespace {

class PlaceKeysTest : public BoardKeysTest {
 protected:
  void Keys(std::initializer_list<Qt::Key> keys) {
    for (Qt::Key key : keys) Key(key);
  }
};

struct Place_Case {
  std::vector<Qt::Key> keys;  // after G
  QPoint cell;
};

// Every column form: one digit 2 to 9, 1 and 0 to 3 for 10 to 13, 0 and a digit for 1 to 9;
// every row; and the keypad's digits.
const Place_Case Places[] = {
    {{Qt::Key_9, Qt::Key_4}, {9, 4}},
    {{Qt::Key_2, Qt::Key_1}, {2, 1}},
    {{Qt::Key_1, Qt::Key_0, Qt::Key_2}, {10, 2}},
    {{Qt::Key_1, Qt::Key_3, Qt::Key_3}, {13, 3}},
    {{Qt::Key_1, Qt::Key_1, Qt::Key_4}, {11, 4}},
    {{Qt::Key_1, Qt::Key_2, Qt::Key_1}, {12, 1}},
    {{Qt::Key_0, Qt::Key_1, Qt::Key_4}, {1, 4}},
    {{Qt::Key_0, Qt::Key_7, Qt::Key_2}, {7, 2}},
    {{Qt::Key_5, Qt::Key_3}, {5, 3}},
};

TEST_F(PlaceKeysTest, GTheColumnAndTheRowMoveTheCursorThere) {
  Start_Game();
  Tab_To_Board();
  const QImage stored = Surface("Pic_DispCards").Image();
  for (const Place_Case& c : Places) {
    Key(Qt::Key_G);
    for (Qt::Key key : c.keys) Key(key);
    EXPECT_EQ(Cursor(), c.cell) << "to " << c.cell.x() << "," << c.cell.y();
    EXPECT_EQ(Focus(), &Board());
  }
  // The keypad's digits type as the main keys do.
  Key(Qt::Key_G);
  Key(Qt::Key_6, Qt::KeypadModifier);
  Key(Qt::Key_1, Qt::KeypadModifier);
  EXPECT_EQ(Cursor(), QPoint(6, 1));
  // Going is not pressing.
  EXPECT_EQ(Count_State(1), 0);
  EXPECT_EQ(tables.Turn_Step, 1);
  EXPECT_EQ(Surface("Pic_DispCards").Image(), stored);
}

struct Cancel_Case {
  std::vector<Qt::Key> keys;  // after G; the last cancels
  const char* why;
};

const Cancel_Case Cancels[] = {
    {{Qt::Key_Escape}, "Escape"},
    {{Qt::Key_5, Qt::Key_Escape}, "Escape for the row"},
    {{Qt::Key_1, Qt::Key_4}, "no column 14"},
    {{Qt::Key_0, Qt::Key_0}, "no column 0"},
    {{Qt::Key_9, Qt::Key_5}, "no row 5"},
    {{Qt::Key_9, Qt::Key_0}, "no row 0"},
    {{Qt::Key_Right}, "an arrow"},
    {{Qt::Key_3, Qt::Key_Down}, "an arrow for the row"},
    {{Qt::Key_N}, "N"},
    {{Qt::Key_G}, "G again"},
    {{Qt::Key_Space}, "Space"},
    {{Qt::Key_4, Qt::Key_Return}, "Enter for the row"},
};

// The key that cancels does nothing else: no move, no press; the keys after it are the board's
// as before.
TEST_F(PlaceKeysTest, AnyOtherKeyCancelsTheEntryAndDoesNothingElse) {
  Start_Game();
  Tab_To_Board();
  Go_To({6, 2});
  for (const Cancel_Case& c : Cancels) {
    Key(Qt::Key_G);
    for (Qt::Key key : c.keys) Key(key);
    EXPECT_EQ(Cursor(), QPoint(6, 2)) << c.why;
    EXPECT_EQ(Count_State(1), 0) << c.why;
    EXPECT_EQ(tables.Turn_Step, 1) << c.why;
    // The entry is over: a digit now is no column, an arrow moves again.
    Keys({Qt::Key_3, Qt::Key_1});
    EXPECT_EQ(Cursor(), QPoint(6, 2)) << c.why;
    Keys({Qt::Key_Right, Qt::Key_Left});
    EXPECT_EQ(Cursor(), QPoint(6, 2)) << c.why;
  }
  Key(Qt::Key_Space);
  EXPECT_EQ(tables.Card_State(6, 2), 1) << "Space no longer presses after the cancels";
}

// A lone Shift (a chord begun) neither types nor cancels; Tab takes the focus on and ends the
// entry, so coming back the digits are no place.
TEST_F(PlaceKeysTest, ModifierAloneWaitsAndTabEndsTheEntry) {
  Start_Game();
  Tab_To_Board();
  Key(Qt::Key_G);
  Key(Qt::Key_Shift);
  Keys({Qt::Key_8, Qt::Key_2});
  EXPECT_EQ(Cursor(), QPoint(8, 2));
  Keys({Qt::Key_G, Qt::Key_4});
  Key(Qt::Key_Tab);
  EXPECT_NE(Focus(), &Board());
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(Focus(), &Board());
  Key(Qt::Key_3);
  EXPECT_EQ(Cursor(), QPoint(8, 2));
}

// The place goes where the board's keys go: a player typing it in the look after a miss goes
// there, and Space there ends the look as a click does.
TEST_F(PlaceKeysTest, PlaceThenSpacePressesThatCell) {
  Start_Game();
  Tab_To_Board();
  const auto [a, b] = Two_Face_Down(false);
  for (QPoint cell : {a, b}) {
    Key(Qt::Key_G);
    for (Qt::Key key : Place_Keys(cell)) Key(key);
    ASSERT_EQ(Cursor(), cell);
    Key(Qt::Key_Space);
  }
  EXPECT_EQ(tables.Card_State(a.x(), a.y()), 1);
  EXPECT_EQ(tables.Card_State(b.x(), b.y()), 1);
  EXPECT_EQ(tables.Turn_Step, 0);
}

// Typed while the computer plays or while a pair is taken, the keys are dropped as the board's
// other keys are: no entry begins, and the cursor stays.
TEST_F(PlaceKeysTest, KeysInAPauseAreDropped) {
  Start_Game();
  Tab_To_Board();
  const auto [a, b] = Two_Face_Down(false);
  Press_Key_At(a);
  Press_Key_At(b);
  const QPoint cursor = Cursor();
  int pauses = 0;
  platform.on_pause = [&] {
    // G 9 4 in one pause, and the row of an entry begun in an earlier one.
    for (Qt::Key key : {Qt::Key_G, Qt::Key_9, Qt::Key_4}) Post_Key(key);
    if (++pauses == 1) Post_Key(Qt::Key_G);
  };
  Key(Qt::Key_Space);  // the computer's whole turn
  platform.on_pause = nullptr;
  QCoreApplication::processEvents();
  ASSERT_GT(pauses, 0);
  EXPECT_EQ(Cursor(), cursor);
  // No entry is left open: a digit is none, and Space presses.
  Keys({Qt::Key_9, Qt::Key_4});
  EXPECT_EQ(Cursor(), cursor);
  Key(Qt::Key_Space);
  EXPECT_EQ(tables.Turn_Step, 1);
  EXPECT_EQ(tables.Com_Turn, 0);
}

// An entry is over once a question takes the focus: Alt+S in the middle, answered いいえ, leaves
// the board's keys as they were.
TEST_F(PlaceKeysTest, QuestionInTheMiddleEndsTheEntry) {
  Start_Game();
  Tab_To_Board();
  Go_To({4, 3});
  Keys({Qt::Key_G, Qt::Key_9});
  platform.answers.push_back(Answer::No);
  platform.on_ask = [this] {
    QWidget question(&window, Qt::Window);
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    question.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&question));
    // Typed at the question, the row goes nowhere near the board.
    QTest::keyClick(question.windowHandle(), Qt::Key_1);
  };
  Key(Qt::Key_S, Qt::AltModifier);
  platform.on_ask = nullptr;
  ASSERT_EQ(platform.questions.size(), 1U);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_EQ(Focus(), &Board());
  Key(Qt::Key_2);
  EXPECT_EQ(Cursor(), QPoint(4, 3)) << "the row of an entry the question had ended";
  Key(Qt::Key_Right);
  EXPECT_EQ(Cursor(), QPoint(5, 3));
}

// Behind a question nothing reaches the board: a place typed there goes nowhere.
TEST_F(PlaceKeysTest, KeysBehindAQuestionGoNowhere) {
  Start_Game();
  Tab_To_Board();
  Go_To({4, 3});
  auto question = std::make_unique<QWidget>(&window, Qt::Window);
  question->setWindowModality(Qt::ApplicationModal);
  question->show();
  question->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(question.get()));
  // Typed at the table's window, as the window system hands it over.
  Keys({Qt::Key_G, Qt::Key_9, Qt::Key_2});
  question.reset();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(Cursor(), QPoint(4, 3));
}

}  // namespace
