// The pause against real X input: clicks and keys sent by xdotool while the program pauses.
// Each xdotool run has returned, so its input is on its way to the program, before the pause
// begins; the pause is where the program first reads it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "platform/qt_platform.h"
#include "tests/platform/input_bench.h"

namespace {

// A pause of 1000 ms lasts 50 ms here: time enough for the X server to deliver the input.
constexpr double Test_Pause_Scale = 0.05;

class PauseXTest : public testing::Test {
 protected:
  void SetUp() override {
    bench.window.move(100, 100);
    bench.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bench.window));
    bench.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bench.window));
  }

  // xdotool arguments that click at a point of the bench window.
  QStringList Click_At(QPoint local) const {
    const QPoint p = bench.window.mapToGlobal(local);
    return {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
            QString::number(p.y()),      QStringLiteral("click"),  QStringLiteral("1")};
  }

  static void Xdotool(const QStringList& args) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0) << "xdotool failed";
  }

  QtPlatform platform{Test_Pause_Scale};
  InputBench bench;
};

TEST_F(PauseXTest, ClickDuringPauseRunsAtTheNextPumpNotBefore) {
  Xdotool(Click_At(bench.Button_Centre()));
  platform.Pause(1000);
  EXPECT_EQ(bench.clicks, 0) << "the click ran during the pause";
  platform.Pump_Events();
  EXPECT_EQ(bench.clicks, 1);
}

TEST_F(PauseXTest, PressOnTheDisabledBoardIsDroppedEvenAfterTheBoardIsEnabled) {
  bench.board->setEnabled(false);
  // The click on the button after it marks the moment the board's press has been read too.
  Xdotool(Click_At(bench.Board_Centre()) + Click_At(bench.Button_Centre()));
  platform.Pause(1000);
  bench.board->setEnabled(true);
  platform.Pump_Events();
  ASSERT_TRUE(QTest::qWaitFor([this] { return bench.clicks > 0; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(bench.board->presses, 0) << "a press made on the disabled board was delivered";

  // The same press on the enabled board outside a pause does reach it.
  Xdotool(Click_At(bench.Board_Centre()));
  EXPECT_TRUE(QTest::qWaitFor([this] { return bench.board->presses > 0; }));
}

TEST_F(PauseXTest, AccessKeyDuringPausePressesItsButtonAtThePump) {
  QSignalSpy pressed(bench.button, &QAbstractButton::pressed);
  Xdotool({QStringLiteral("key"), QStringLiteral("alt+b")});
  platform.Pause(1000);
  EXPECT_EQ(pressed.count(), 0);
  platform.Pump_Events();
  EXPECT_EQ(pressed.count(), 1);
}

}  // namespace
