// The pause on Qt: it paints but runs no handler, keeps clicks for the next pump, drops presses
// on a disabled board, and hands kept input to the event loop when no pump comes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>
#include <functional>

#include "platform/input_hold.h"
#include "platform/qt_platform.h"
#include "tests/platform/input_bench.h"

namespace {

// A pause of 1000 ms lasts 10 ms here.
constexpr double Test_Pause_Scale = 0.01;

class PauseTest : public testing::Test {
 protected:
  void SetUp() override {
    bench.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bench.window));
    bench.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bench.window));
  }

  // Runs inject from inside a pause, as input that arrives meanwhile.
  void During_Pause(const std::function<void()>& inject) {
    bool ran = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
          inject();
          ran = true;
        },
        Qt::QueuedConnection);
    platform.Pause(1000);
    ASSERT_TRUE(ran) << "the input was not made during the pause";
  }

  QWindow* Window() { return bench.window.windowHandle(); }

  QtPlatform platform{Test_Pause_Scale};
  InputBench bench;
};

struct Injection {
  const char* name;
  std::function<void(InputBench&)> inject;
};

void PrintTo(const Injection& i, std::ostream* os) { *os << i.name; }

// A click on the button, made the ways a click can come.
const Injection Button_Clicks[] = {
    {"mouse through the window system",
     [](InputBench& b) {
       QTest::mouseClick(b.window.windowHandle(), Qt::LeftButton, {}, b.Button_Centre());
     }},
    {"mouse at the widget", [](InputBench& b) { QTest::mouseClick(b.button, Qt::LeftButton); }},
    {"space key on the focused button",
     [](InputBench& b) {
       b.button->setFocus();
       QTest::keyClick(b.window.windowHandle(), Qt::Key_Space);
     }},
};

class PauseClickTest : public PauseTest, public testing::WithParamInterface<Injection> {};

TEST_P(PauseClickTest, ClickDuringPauseRunsAtTheNextPumpNotBefore) {
  During_Pause([this] { GetParam().inject(bench); });
  EXPECT_EQ(bench.clicks, 0) << "a handler ran during the pause";
  platform.Pump_Events();
  EXPECT_EQ(bench.clicks, 1);
}

TEST_P(PauseClickTest, ClickDuringPauseReachesTheEventLoopWithoutAPump) {
  During_Pause([this] { GetParam().inject(bench); });
  QCoreApplication::processEvents();
  EXPECT_EQ(bench.clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, PauseClickTest, testing::ValuesIn(Button_Clicks));

// A press on the board, made the ways a press can come; the board counts what reaches it.
const Injection Board_Presses[] = {
    {"left button through the window system",
     [](InputBench& b) {
       QTest::mouseClick(b.window.windowHandle(), Qt::LeftButton, {}, b.Board_Centre());
     }},
    {"right button with shift through the window system",
     [](InputBench& b) {
       QTest::mouseClick(b.window.windowHandle(), Qt::RightButton, Qt::ShiftModifier,
                         b.Board_Centre());
     }},
    {"double click through the window system",
     [](InputBench& b) {
       QTest::mouseDClick(b.window.windowHandle(), Qt::LeftButton, {}, b.Board_Centre());
     }},
    {"left button at the widget",
     [](InputBench& b) { QTest::mouseClick(b.board, Qt::LeftButton); }},
};

class PauseBoardTest : public PauseTest, public testing::WithParamInterface<Injection> {};

TEST_P(PauseBoardTest, PressOnTheDisabledBoardIsDroppedEvenAfterTheBoardIsEnabled) {
  bench.board->setEnabled(false);
  During_Pause([this] { GetParam().inject(bench); });
  // As at the end of the computer's turn: the board comes back without a pump first.
  bench.board->setEnabled(true);
  QCoreApplication::processEvents();
  platform.Pump_Events();
  EXPECT_EQ(bench.board->presses, 0) << "a press made on the disabled board was delivered";

  // The same press on the enabled board outside a pause does reach it.
  GetParam().inject(bench);
  EXPECT_GE(bench.board->presses, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, PauseBoardTest, testing::ValuesIn(Board_Presses));

TEST_F(PauseTest, LastsTheScaledLengthAndPaintsMeanwhile) {
  bench.painted->update();
  const int paints = bench.painted->paints;
  QElapsedTimer clock;
  clock.start();
  platform.Pause(1000);
  EXPECT_GE(clock.elapsed(), 10);
  EXPECT_GT(bench.painted->paints, paints) << "the window was not painted during the pause";
}

TEST_F(PauseTest, ClicksFromTwoPausesWaitForThePumpAfterBoth) {
  During_Pause([this] { QTest::mouseClick(bench.button, Qt::LeftButton); });
  During_Pause([this] { QTest::mouseClick(bench.button, Qt::LeftButton); });
  EXPECT_EQ(bench.clicks, 0);
  platform.Pump_Events();
  EXPECT_EQ(bench.clicks, 2);
}

TEST_F(PauseTest, ClickOnAButtonDisabledDuringThePauseIsDropped) {
  bench.button->setEnabled(false);
  During_Pause([this] { QTest::mouseClick(Window(), Qt::LeftButton, {}, bench.Button_Centre()); });
  bench.button->setEnabled(true);
  platform.Pump_Events();
  EXPECT_EQ(bench.clicks, 0);
}

TEST_F(PauseTest, AccessKeyDuringPausePressesItsButtonAtThePump) {
  QSignalSpy pressed(bench.button, &QAbstractButton::pressed);
  During_Pause([this] { QTest::keyClick(Window(), Qt::Key_B, Qt::AltModifier); });
  EXPECT_EQ(pressed.count(), 0);
  platform.Pump_Events();
  EXPECT_EQ(pressed.count(), 1);
}

// Counts the timer ticks it is given, as a button's access-key animation receives them.
class TickedButton : public QAbstractButton {
 public:
  int ticks = 0;

 protected:
  void paintEvent(QPaintEvent*) override {}
  void timerEvent(QTimerEvent*) override { ++ticks; }
};

TEST(InputHoldTest, ButtonTimerTicksWaitForTheEndOfTheHold) {
  InputHold hold;
  TickedButton button;
  hold.Begin();
  QTimerEvent tick(1);
  QCoreApplication::sendEvent(&button, &tick);
  EXPECT_EQ(button.ticks, 0);
  hold.End();
  hold.Replay();
  EXPECT_EQ(button.ticks, 1);
}

TEST(InputHoldTest, NestedHoldsReleaseOnlyAtTheOutermostEnd) {
  InputHold hold;
  InputBench bench;
  hold.Begin();
  hold.Begin();
  QTest::mouseClick(bench.button, Qt::LeftButton);
  hold.End();
  hold.Replay();
  EXPECT_EQ(bench.clicks, 0);
  hold.End();
  hold.Replay();
  EXPECT_EQ(bench.clicks, 1);
}

}  // namespace
