// Presses on the board become the rules' board-press event with the forms' button and key codes
// and the position in board pixels; releases and presses on a disabled board do not.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

#include "game/board_geometry.h"
#include "window/board_press.h"

namespace {

struct Press {
  std::int16_t button, shift;
  float x, y;
  bool operator==(const Press&) const = default;
};

class BoardPressTest : public testing::Test {
 protected:
  void SetUp() override { board.setFixedSize(Board_Width, Board_Height); }
  QWidget board;
  std::vector<Press> seen;
  BoardPress press{board, [this](std::int16_t b, std::int16_t s, float x, float y) {
                     seen.push_back({b, s, x, y});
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
  BoardPress press(*board, [&](std::int16_t, std::int16_t, float, float) { ++handed_on; });
  GetParam().press(*board);
  EXPECT_GE(handed_on, 1);
  EXPECT_EQ(board->presses, 0) << "the board saw the press";
  EXPECT_EQ(window.presses, 0) << "the window saw the press";
}

INSTANTIATE_TEST_SUITE_P(
    Presses, BoardPressStops,
    testing::Values(StopCase{"left",
                             [](QWidget& b) {
                               QTest::mousePress(&b, Qt::LeftButton, {}, {5, 5});
                             }},
                    StopCase{"right",
                             [](QWidget& b) {
                               QTest::mousePress(&b, Qt::RightButton, {}, {5, 5});
                             }},
                    StopCase{"middle_with_shift",
                             [](QWidget& b) {
                               QTest::mousePress(&b, Qt::MiddleButton, Qt::ShiftModifier, {5, 5});
                             }},
                    StopCase{"double_click",
                             [](QWidget& b) {
                               QTest::mouseDClick(&b, Qt::LeftButton, {}, {5, 5});
                             }}),
    [](const testing::TestParamInfo<StopCase>& param) { return std::string(param.param.name); });

}  // namespace
