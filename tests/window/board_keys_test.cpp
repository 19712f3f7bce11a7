// Play by keyboard: the board in the tab order, the cursor and its keys, Space and Enter as a
// left press through the same handler, and the gates of the computer's turn and of a pair.
#include <QSignalSpy>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/window/board_keys_fixture.h"

namespace {

TEST_F(BoardKeysTest, BoardJoinsTheTabOrderAfterTheButtonsWhileEnabled) {
  Start_Game();
  Button("Cmd_Restart").setFocus();
  // The settings button is disabled during a game.
  for (const char* next : {"Cmd_Quit", "Cmd_Ver", "Pic_DispCards", "Lbl_Point(0)",
                           "Pic_PutCards(0)", "Lbl_Point(1)", "Pic_PutCards(1)", "Cmd_Restart"}) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), &Child<QWidget>(next)) << "expected " << next;
  }
}

TEST_F(BoardKeysTest, MousePressGivesTheBoardNoFocusAndNoCursor) {
  Start_Game();
  Press_Board(Cell_Centre(6, 2));
  EXPECT_FALSE(Board().hasFocus());
  EXPECT_FALSE(Cursor_View().isVisible());
  EXPECT_EQ(Drawn_Board(), Surface("Pic_DispCards").Image());
}

// The frame shows over the cursor's cell only while the board has the focus, and never enters
// the stored picture that the piles are copied from.
TEST_F(BoardKeysTest, CursorIsDrawnOnlyWhileTheBoardHasFocus) {
  Start_Game();
  const QImage& stored = Surface("Pic_DispCards").Image();
  Tab_To_Board();
  Go_To({3, 2});
  const QRect cell(102, 76, 51, 76);
  const QImage focused = Drawn_Board();
  // The band runs round the cell; by the two corner indexes only its outer edge does.
  EXPECT_EQ(focused.pixelColor(cell.topLeft()), QColor(0, 0, 0));
  EXPECT_EQ(focused.pixelColor(cell.topLeft() + QPoint(2, 30)), QColor(255, 255, 0));
  EXPECT_EQ(focused.pixelColor(cell.topLeft() + QPoint(3, 30)), QColor(0, 0, 0));
  EXPECT_EQ(focused.pixelColor(cell.topLeft() + QPoint(20, 2)), QColor(255, 255, 0));
  EXPECT_EQ(focused.pixelColor(cell.bottomRight() - QPoint(1, 30)), QColor(255, 255, 0));
  EXPECT_EQ(focused.pixelColor(cell.bottomRight() - QPoint(20, 1)), QColor(255, 255, 0));
  EXPECT_EQ(focused.pixelColor(cell.topLeft() + QPoint(2, 2)),
            stored.pixelColor(cell.topLeft() + QPoint(2, 2)));
  EXPECT_EQ(focused.pixelColor(cell.bottomRight() - QPoint(2, 2)),
            stored.pixelColor(cell.bottomRight() - QPoint(2, 2)));
  // Inside the frame the cell shows what it showed before.
  EXPECT_EQ(focused.copy(cell.adjusted(4, 4, -4, -4)), stored.copy(cell.adjusted(4, 4, -4, -4)));
  int differing_outside = 0;
  for (int y = 0; y < stored.height(); ++y) {
    for (int x = 0; x < stored.width(); ++x) {
      if (!cell.contains(x, y)) differing_outside += focused.pixel(x, y) != stored.pixel(x, y);
    }
  }
  EXPECT_EQ(differing_outside, 0);
  EXPECT_NE(focused.copy(cell), stored.copy(cell));
  Key(Qt::Key_Tab);
  EXPECT_FALSE(Board().hasFocus());
  EXPECT_EQ(Drawn_Board(), stored);
}

struct Arrow_Case {
  QPoint from;
  Qt::Key key;
  QPoint to;
};

const Arrow_Case Arrows[] = {
    {{5, 2}, Qt::Key_Right, {6, 2}},  {{5, 2}, Qt::Key_Left, {4, 2}},
    {{5, 2}, Qt::Key_Down, {5, 3}},   {{5, 2}, Qt::Key_Up, {5, 1}},
    {{13, 3}, Qt::Key_Right, {1, 3}}, {{1, 3}, Qt::Key_Left, {13, 3}},
    {{7, 4}, Qt::Key_Down, {7, 1}},   {{7, 1}, Qt::Key_Up, {7, 4}},
};

TEST_F(BoardKeysTest, ArrowsMoveTheCursorAndWrapWithinTheBoard) {
  Start_Game();
  Tab_To_Board();
  const QImage stored = Surface("Pic_DispCards").Image();
  for (const Arrow_Case& c : Arrows) {
    Go_To(c.from);
    Key(c.key);
    EXPECT_EQ(Cursor(), c.to) << "from " << c.from.x() << "," << c.from.y() << " key " << c.key;
  }
  // Moving is not pressing.
  EXPECT_EQ(Count_State(1), 0);
  EXPECT_EQ(tables.Turn_Step, 1);
  EXPECT_EQ(Surface("Pic_DispCards").Image(), stored);
}

// What the rules and the surfaces hold after a run of presses.
struct Table_State {
  std::vector<int> cells;
  int step, com_turn, points_0, points_1;
  std::string prompt;
  QImage board, pile_0, pile_1;
  bool operator==(const Table_State&) const = default;
};

Table_State State_Of(Module1& t, frm_Main& w) {
  Table_State s{{},
                t.Turn_Step,
                t.Com_Turn,
                t.Point(0),
                t.Point(1),
                w.Get_Caption(Element::Lbl_Msg),
                w.findChild<PictureSurface*>("Pic_DispCards")->Image(),
                w.findChild<PictureSurface*>("Pic_PutCards(0)")->Image(),
                w.findChild<PictureSurface*>("Pic_PutCards(1)")->Image()};
  for (int y = 1; y <= 4; ++y) {
    for (int x = 1; x <= 13; ++x) s.cells.push_back(t.Card_State(x, y));
  }
  return s;
}

// The same deal played twice, once by keys and once by left clicks, ends the same: a miss, the
// press that hands the turn over, the computer's whole turn, and a pair.
TEST_F(BoardKeysTest, SpaceAndEnterDoWhatALeftPressOnTheCellDoes) {
  Start_Game();
  Tab_To_Board();
  const auto [a, b] = Two_Face_Down(false);
  std::vector<QPoint> cells = {a, b, {1, 1}};
  Press_Key_At(a, Qt::Key_Space);
  Press_Key_At(b, Qt::Key_Return);
  Press_Key_At({1, 1}, Qt::Key_Enter);  // the look press: the computer plays
  ASSERT_EQ(tables.Com_Turn, 1);
  Press_Key_At({1, 1}, Qt::Key_Space);  // the look press after the computer's miss
  const auto [c, d] = Two_Face_Down(true);
  cells.insert(cells.end(), {{1, 1}, c, d});
  Press_Key_At(c, Qt::Key_Enter);
  Press_Key_At(d, Qt::Key_Space);
  ASSERT_EQ(tables.Point(0), 1);
  const Table_State by_keys = State_Of(tables, window);

  Module1 mouse_tables;
  WindowTestPlatform mouse_platform;
  frm_Main mouse_window(mouse_tables, mouse_platform);
  mouse_window.Form_Load();
  QWidget* board = mouse_window.findChild<QWidget*>("Pic_DispCards");
  QTest::mouseClick(mouse_window.findChild<QPushButton*>("Cmd_Restart"), Qt::LeftButton);
  for (QPoint cell : cells) {
    QTest::mouseClick(board, Qt::LeftButton, {}, Cell_Centre(cell.x(), cell.y()));
  }
  EXPECT_TRUE(State_Of(mouse_tables, mouse_window) == by_keys);
}

TEST_F(BoardKeysTest, SpaceAndEnterNeverReachAButton) {
  Start_Game();
  Tab_To_Board();
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (const char* name : {"Cmd_Restart", "Cmd_Setup", "Cmd_Quit", "Cmd_Ver"}) {
    spies.push_back(std::make_unique<QSignalSpy>(&Button(name), &QAbstractButton::pressed));
  }
  const auto [a, b] = Two_Face_Down(false);
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    Press_Key_At(a, key);  // the first card, then the same card again: ignored
    Key(key);
  }
  Press_Key_At(b, Qt::Key_Return);
  Key(Qt::Key_Enter);  // hands the turn to the computer
  for (const auto& spy : spies) EXPECT_EQ(spy->count(), 0);
  EXPECT_EQ(tables.Com_Turn, 1);
}

TEST_F(BoardKeysTest, HeldSpaceRepeatsNoPress) {
  Start_Game();
  Tab_To_Board();
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
  QCoreApplication::sendEvent(&Board(), &repeat);
  EXPECT_EQ(tables.Turn_Step, 1);
  EXPECT_EQ(Count_State(1), 0);
}

TEST_F(BoardKeysTest, KeyOnTheDisabledBoardIsDropped) {
  ASSERT_FALSE(Board().isEnabled());
  QTest::keyClick(&Board(), Qt::Key_Space);
  QTest::keyClick(&Board(), Qt::Key_Return);
  EXPECT_EQ(tables.Turn_Step, 1);
  EXPECT_EQ(Count_State(1), 0);
  EXPECT_EQ(window.Get_Caption(Element::Lbl_Msg), Prompt_Waiting);
}

TEST_F(BoardKeysTest, KeyOnATakenCellDoesNothing) {
  Start_Game();
  Tab_To_Board();
  const auto [a, b] = Two_Face_Down(true);
  Press_Key_At(a);
  Press_Key_At(b);
  ASSERT_EQ(tables.Card_State(a.x(), a.y()), 2);
  const Table_State before = State_Of(tables, window);
  Press_Key_At(a);
  EXPECT_TRUE(State_Of(tables, window) == before);
}

// Keys typed while the computer plays reach the waiting window, not the board, whenever the
// held input is handed over; the board has the focus again once the computer has missed.
TEST_F(BoardKeysTest, KeysDuringTheComputersTurnAreDroppedAndKeysAfterItsMissTurnItBack) {
  Start_Game();
  Tab_To_Board();
  const auto [a, b] = Two_Face_Down(false);
  Press_Key_At(a);
  Press_Key_At(b);
  ASSERT_EQ(tables.Turn_Step, 0);
  const QPoint cursor = Cursor();
  int pauses = 0;
  platform.on_pause = [&] {
    ++pauses;
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Right}) {
      Post_Key(key);
    }
  };
  Key(Qt::Key_Space);  // the computer's whole turn runs inside this press
  platform.on_pause = nullptr;
  QCoreApplication::processEvents();
  ASSERT_GT(pauses, 0);
  EXPECT_EQ(tables.Turn_Step, 0) << "a key typed during the computer's turn turned its cards";
  EXPECT_EQ(tables.Com_Turn, 1);
  EXPECT_EQ(Count_State(1), 2);
  EXPECT_EQ(Cursor(), cursor);
  EXPECT_EQ(Focus(), &Board());

  Key(Qt::Key_Space);
  EXPECT_EQ(tables.Turn_Step, 1);
  EXPECT_EQ(tables.Com_Turn, 0);
  EXPECT_EQ(Count_State(1), 0);
  EXPECT_EQ(window.Get_Caption(Element::Lbl_Msg), Prompt_First_Card);
  EXPECT_TRUE(Button("Cmd_Restart").isEnabled());
  EXPECT_TRUE(Button("Cmd_Quit").isEnabled());
}

struct Held_Tab_Case {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* focus;  // where the focus is once the board takes keys again
};

void PrintTo(const Held_Tab_Case& c, std::ostream* out) { *out << c.name; }

class HeldTab : public BoardKeysTest, public testing::WithParamInterface<Held_Tab_Case> {};

// Tab and Shift+Tab typed during the computer's turn are not dropped with the other keys: the one
// typed last moves the focus on, or back, once the board takes keys again.
TEST_P(HeldTab, MovesTheFocusOnceTheBoardTakesKeysAgain) {
  const Held_Tab_Case& c = GetParam();
  Start_Game();
  Tab_To_Board();
  const auto [a, b] = Two_Face_Down(false);
  Press_Key_At(a);
  Press_Key_At(b);
  int pauses = 0;
  platform.on_pause = [&] {
    ++pauses;
    // Only the key of the last pause is still waiting when the turn ends.
    QCoreApplication::removePostedEvents(window.windowHandle(), QEvent::KeyPress);
    QCoreApplication::removePostedEvents(window.windowHandle(), QEvent::KeyRelease);
    QCoreApplication::postEvent(window.windowHandle(),
                                new QKeyEvent(QEvent::KeyPress, c.key, c.modifiers));
    QCoreApplication::postEvent(window.windowHandle(),
                                new QKeyEvent(QEvent::KeyRelease, c.key, c.modifiers));
  };
  Key(Qt::Key_Space);  // the computer's whole turn runs inside this press
  platform.on_pause = nullptr;
  QCoreApplication::processEvents();
  ASSERT_GT(pauses, 0);
  ASSERT_EQ(tables.Com_Turn, 1);
  ASSERT_TRUE(Board().isEnabled());
  EXPECT_EQ(Focus(), &Child<QWidget>(c.focus));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HeldTab,
    testing::Values(Held_Tab_Case{"tab", Qt::Key_Tab, Qt::NoModifier, "Lbl_Point(0)"},
                    Held_Tab_Case{"shift_tab", Qt::Key_Backtab, Qt::ShiftModifier, "Cmd_Ver"}),
    [](const testing::TestParamInfo<Held_Tab_Case>& param) {
      return std::string(param.param.name);
    });

TEST_F(BoardKeysTest, KeysWhileAPairIsTakenAreDropped) {
  Start_Game();
  Tab_To_Board();
  const auto [a, b] = Two_Face_Down(true);
  Press_Key_At(a);
  Go_To(b);
  platform.on_pause = [&] {
    Post_Key(Qt::Key_Left);
    Post_Key(Qt::Key_Space);
  };
  Key(Qt::Key_Space);
  platform.on_pause = nullptr;
  QCoreApplication::processEvents();
  EXPECT_EQ(tables.Point(0), 1);
  EXPECT_EQ(Count_State(1), 0) << "a key typed while the pair was taken turned a card";
  EXPECT_EQ(Count_State(2), 2);
  EXPECT_EQ(Cursor(), b);
  EXPECT_EQ(Focus(), &Board());
}

// N and P move the cursor to the next and the previous face-down card in reading order, over
// face-up and taken cells and round the board; the arrows still move cell by cell.
TEST_F(BoardKeysTest, NAndPJumpToTheNextAndThePreviousFaceDownCard) {
  Start_Game();
  Tab_To_Board();
  // Taken: (2, 1) and (13, 4); face up: (3, 1).
  window.Set_Backcard_Erase(2, 1);
  window.Set_Backcard_Erase(13, 4);
  window.Set_Facecard_One(3, 1, 5, 2);
  struct Step {
    Qt::Key key;
    QPoint cursor;
  };
  const Step steps[] = {{Qt::Key_N, {4, 1}}, {Qt::Key_P, {1, 1}},     {Qt::Key_P, {12, 4}},
                        {Qt::Key_N, {1, 1}}, {Qt::Key_Right, {2, 1}}, {Qt::Key_Right, {3, 1}},
                        {Qt::Key_N, {4, 1}}};
  for (const Step& step : steps) {
    Key(step.key);
    EXPECT_EQ(Cursor(), step.cursor) << step.key;
  }
  EXPECT_EQ(tables.Turn_Step, 1) << "a jump pressed a card";
}

// The farthest face-down card round the board is reached too: N wraps round to one just before
// the cursor, P to one just after.
TEST_F(BoardKeysTest, NAndPWrapRoundToTheFarthestFaceDownCard) {
  Start_Game();
  Tab_To_Board();
  const QPoint before(4, 2), cursor(5, 2);
  for (int i = 0; i < Cell_Count; ++i) {
    const QPoint c(Index_Column(i), Index_Row(i));
    if (c != before && c != cursor) {
      window.Set_Backcard_Erase(static_cast<std::int16_t>(c.x()), static_cast<std::int16_t>(c.y()));
    }
  }
  Go_To(cursor);
  Key(Qt::Key_N);
  EXPECT_EQ(Cursor(), before);
  Key(Qt::Key_P);
  EXPECT_EQ(Cursor(), cursor);
}

// With no face-down card left, N and P leave the cursor where it is.
TEST_F(BoardKeysTest, NAndPStayWhenNoCardLiesFaceDown) {
  Start_Game();
  Tab_To_Board();
  for (int i = 0; i < Cell_Count; ++i) {
    window.Set_Backcard_Erase(static_cast<std::int16_t>(Index_Column(i)),
                              static_cast<std::int16_t>(Index_Row(i)));
  }
  Go_To({6, 2});
  Key(Qt::Key_N);
  EXPECT_EQ(Cursor(), QPoint(6, 2));
  Key(Qt::Key_P);
  EXPECT_EQ(Cursor(), QPoint(6, 2));
}

}  // namespace
