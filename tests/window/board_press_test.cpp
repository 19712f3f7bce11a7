// Presses on the board become the rules' board-press event with the forms' button and key codes
// and the position in board pixels; releases and presses on a disabled board do not. A cell
// named by a key or a screen reader reaches the rules as that cell, under the same gate.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

#include "game/board_geometry.h"
#include "window/input/board_press.h"

namespace {

struct Press {
  std::int16_t button, shift;
  float x, y;
  bool operator==(const Press&) const = default;
};

struct Cell {
  std::int16_t x, y;
  bool operator==(const Cell&) const = default;
};

class BoardPressTest : public testing::Test {
 protected:
  void SetUp() override { board.setFixedSize(Board_Width, Board_Height); }
  QWidget board;
  std::vector<Press> seen;
  std::vector<Cell> cells;
  BoardPress press{board,
                   [this](std::int16_t b, std::int16_t s, float x, float y) {
                     seen.push_back({b, s, x, y});
                   },
                   [this](std::int16_t x, std::int16_t y) {
                     cells.push_back({x, y});
                   }};
};

struct Case {
  Qt::MouseButton button;
  Qt::KeyboardModifiers keys;
  QPoint at;
  Press expected;
};

const Case Cases[] = {
    {Qt::LeftButton, {}, {0, 1}, {1, 0, 0, 1}},
    {Qt::RightButton, Qt::ShiftModifier, {662, 303}, {2, 1, 662, 303}},
    {Qt::MiddleButton, Qt::ControlModifier, {51, 76}, {4, 2, 51, 76}},
    {Qt::LeftButton, Qt::AltModifier | Qt::ShiftModifier, {50, 75}, {1, 5, 50, 75}},
};

TEST_F(BoardPressTest, EveryButtonsPressIsHandedOnWithItsCodesAndPosition) {
  for (const Case& c : Cases) {
    seen.clear();
    QTest::mousePress(&board, c.button, c.keys, c.at);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], c.expected) << "at " << c.at.x() << "," << c.at.y();
    QTest::mouseRelease(&board, c.button, c.keys, c.at);
    EXPECT_EQ(seen.size(), 1u) << "a release was handed on";
  }
}

TEST_F(BoardPressTest, DisabledBoardHandsNothingOn) {
  board.setEnabled(false);
  QTest::mouseClick(&board, Qt::LeftButton, {}, {10, 10});
  EXPECT_TRUE(seen.empty());
}

// Qt turns the second press of a quick double click into a double-click event.
TEST_F(BoardPressTest, BothPressesOfADoubleClickCount) {
  QTest::mouseClick(&board, Qt::LeftButton, {}, {10, 10});
  QTest::mouseDClick(&board, Qt::LeftButton, {}, {10, 10});
  EXPECT_EQ(seen.size(), 2u);
}

// A cell named by a key or a screen reader is handed on as that cell, never as a made-up
// mouse press.
TEST_F(BoardPressTest, ACellIsHandedOnAsThatCell) {
  press.Press_Cell(1, 1);
  press.Press_Cell(13, 4);
  press.Press_Cell_Later(7, 2);
  EXPECT_EQ(cells, (std::vector<Cell>{{1, 1}, {13, 4}}));
  QCoreApplication::processEvents();
  EXPECT_EQ(cells, (std::vector<Cell>{{1, 1}, {13, 4}, {7, 2}}));
  EXPECT_TRUE(seen.empty());
}

// Where the board stands when a press comes, and whether the press is taken there.
struct GateCase {
  const char* name;
  bool enabled;
  enum { No_Dialog, Dialog_Of_Another_Window, Board_In_The_Dialog } modal;
  bool taken;
};

void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

class BoardPressGate : public testing::TestWithParam<GateCase> {};

// One gate for every way a press comes: a disabled board and a board below another window's
// modal dialog take none, whether the press comes as a mouse event sent straight to the board
// (as kept input is replayed), as a cell at once, or as a cell from the event loop.
TEST_P(BoardPressGate, EveryPressPassesTheSameGate) {
  const GateCase& c = GetParam();
  QWidget window;
  QDialog dialog;
  auto* board = new QWidget(
      c.modal == GateCase::Board_In_The_Dialog ? static_cast<QWidget*>(&dialog) : &window);
  board->setGeometry(0, 0, Board_Width, Board_Height);
  board->setEnabled(c.enabled);
  int mouse = 0;
  std::vector<Cell> cells;
  BoardPress press(
      *board, [&](std::int16_t, std::int16_t, float, float) { ++mouse; },
      [&](std::int16_t x, std::int16_t y) {
        cells.push_back({x, y});
      });
  window.show();
  if (c.modal != GateCase::No_Dialog) {
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
  }
  EXPECT_EQ(press.Takes_Presses(), c.taken);
  QTest::mouseClick(board, Qt::LeftButton, {}, {5, 5});
  press.Press_Cell(2, 3);
  press.Press_Cell_Later(4, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(mouse, c.taken ? 1 : 0);
  const std::vector<Cell> taken{{2, 3}, {4, 1}};
  EXPECT_EQ(cells, c.taken ? taken : std::vector<Cell>());
}

// A press from the event loop is judged when it arrives: a dialog opened meanwhile refuses it.
TEST(BoardPressLater, IsRefusedByADialogOpenedBeforeItArrives) {
  QWidget window;
  auto* board = new QWidget(&window);
  std::vector<Cell> cells;
  BoardPress press(
      *board, [](std::int16_t, std::int16_t, float, float) {},
      [&](std::int16_t x, std::int16_t y) {
        cells.push_back({x, y});
      });
  window.show();
  press.Press_Cell_Later(5, 2);
  QDialog dialog;
  dialog.setModal(true);
  dialog.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(cells.empty());
  dialog.hide();
  press.Press_Cell_Later(5, 2);
  QCoreApplication::processEvents();
  EXPECT_EQ(cells, (std::vector<Cell>{{5, 2}}));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BoardPressGate,
    testing::Values(
        GateCase{"enabled", true, GateCase::No_Dialog, true},
        GateCase{"disabled", false, GateCase::No_Dialog, false},
        GateCase{"below_another_windows_dialog", true, GateCase::Dialog_Of_Another_Window, false},
        GateCase{"disabled_below_a_dialog", false, GateCase::Dialog_Of_Another_Window, false},
        GateCase{"in_the_open_dialog", true, GateCase::Board_In_The_Dialog, true}),
    [](const testing::TestParamInfo<GateCase>& param) { return std::string(param.param.name); });

// Counts the presses that reach its own handler, as the board or the window would see them.
class PressSeen : public QWidget {
 public:
  using QWidget::QWidget;
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    ++presses;
    QWidget::mousePressEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    ++presses;
    QWidget::mouseDoubleClickEvent(event);
  }
};

struct StopCase {
  const char* name;
  // Presses and releases again: QTest remembers the buttons held down, and one left down would
  // change the clicks of the tests that run after it in the same process.
  std::function<void(QWidget&)> press;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class BoardPressStops : public testing::TestWithParam<StopCase> {};

// A press handed to the rules ends there: neither the board nor the window under it acts on it.
TEST_P(BoardPressStops, ThePressReachesNeitherTheBoardNorItsParents) {
  PressSeen window;
  auto* board = new PressSeen(&window);
  board->setGeometry(4, 36, 663, 304);
  int handed_on = 0;
  BoardPress press(
      *board, [&](std::int16_t, std::int16_t, float, float) { ++handed_on; },
      [](std::int16_t, std::int16_t) {});
  GetParam().press(*board);
  EXPECT_GE(handed_on, 1);
  EXPECT_EQ(board->presses, 0) << "the board saw the press";
  EXPECT_EQ(window.presses, 0) << "the window saw the press";
}

INSTANTIATE_TEST_SUITE_P(
    Presses, BoardPressStops,
    testing::Values(StopCase{"left",
                             [](QWidget& b) {
                               QTest::mouseClick(&b, Qt::LeftButton, {}, {5, 5});
                             }},
                    StopCase{"right",
                             [](QWidget& b) {
                               QTest::mouseClick(&b, Qt::RightButton, {}, {5, 5});
                             }},
                    StopCase{"middle_with_shift",
                             [](QWidget& b) {
                               QTest::mouseClick(&b, Qt::MiddleButton, Qt::ShiftModifier, {5, 5});
                             }},
                    StopCase{"double_click",
                             [](QWidget& b) {
                               QTest::mouseDClick(&b, Qt::LeftButton, {}, {5, 5});
                             }}),
    [](const testing::TestParamInfo<StopCase>& param) { return std::string(param.param.name); });

}  // namespace
