// The window's events: board presses reach the rules with any button, other presses and a
// disabled board do nothing, access keys, the quit question, the dialogs, and the close box.
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/window/main_window_fixture.h"
#include "window/dialogs/frm_option.h"
#include "window/dialogs/frm_version.h"

namespace {

struct Board_Press {
  const char* name;
  Qt::MouseButton button;
  Qt::KeyboardModifiers keys;
};

const Board_Press Presses[] = {
    {"left", Qt::LeftButton, {}},
    {"right", Qt::RightButton, {}},
    {"middle", Qt::MiddleButton, {}},
    {"left with shift", Qt::LeftButton, Qt::ShiftModifier},
    {"right with ctrl", Qt::RightButton, Qt::ControlModifier},
    {"middle with alt", Qt::MiddleButton, Qt::AltModifier},
};

TEST_F(MainWindowTest, EveryMouseButtonTurnsTheFirstCardAlike) {
  for (const Board_Press& p : Presses) {
    // Each press is the first card of a fresh game.
    if (window.Get_Caption(Element::Cmd_Restart) != Caption_Start) {
      platform.answers.push_back(Answer::Yes);
      Start_Game();  // abort
    }
    Start_Game();
    ASSERT_TRUE(Board().isEnabled());
    const QImage before = Drawn_Board();
    Press_Board(Cell_Centre(4, 3), p.button, p.keys);
    EXPECT_EQ(tables.Turn_Step, 2) << p.name;
    EXPECT_EQ(tables.Card_State(4, 3), 1) << p.name;
    EXPECT_NE(Drawn_Board().copy(153, 152, 51, 76), before.copy(153, 152, 51, 76)) << p.name;
  }
}

TEST_F(MainWindowTest, PressOnTheBottomRightPixelTurnsTheBottomRightCard) {
  Start_Game();
  const QImage before = Drawn_Board();
  Press_Board({662, 303});
  EXPECT_EQ(tables.Card_X, 13);
  EXPECT_EQ(tables.Card_Y, 4);
  EXPECT_EQ(tables.Card_State(13, 4), 1);
  EXPECT_NE(Drawn_Board().copy(612, 228, 51, 76), before.copy(612, 228, 51, 76));
}

TEST_F(MainWindowTest, PressOnTheDisabledBoardDoesNothing) {
  const QImage before = Drawn_Board();
  Press_Board(Cell_Centre(1, 1));
  EXPECT_EQ(tables.Turn_Step, 1);
  EXPECT_EQ(tables.Card_State(1, 1), 0);
  EXPECT_EQ(Drawn_Board(), before);
}

TEST_F(MainWindowTest, PressesOffTheBoardDoNothing) {
  Start_Game();
  const std::string prompt = window.Get_Caption(Element::Lbl_Msg);
  for (const char* name : {"Pic_PutCards(0)", "Pic_PutCards(1)", "Lbl_PlayerName", "Lbl_Point(0)",
                           "Lbl_ComName", "Lbl_Msg"}) {
    QTest::mouseClick(&Child<QWidget>(name), Qt::LeftButton);
  }
  QTest::mouseClick(&window, Qt::LeftButton, {}, {126, 420});  // the bare panel
  EXPECT_EQ(tables.Turn_Step, 1);
  EXPECT_EQ(window.Get_Caption(Element::Lbl_Msg), prompt);
}

TEST_F(MainWindowTest, AccessKeyPressesItsButtonOnlyWhileEnabled) {
  QSignalSpy restart(&Button("Cmd_Restart"), &QAbstractButton::pressed);
  window.Set_Enabled(Element::Cmd_Restart, false);
  QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(restart.count(), 0) << "Alt+S worked on the disabled start button";
  window.Set_Enabled(Element::Cmd_Restart, true);
  QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(restart.count(), 1);
  QSignalSpy quit(&Button("Cmd_Quit"), &QAbstractButton::pressed);
  platform.answers.push_back(Answer::No);
  QTest::keyClick(window.windowHandle(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(quit.count(), 1);
}

// A late click could start a game behind a modal dialog, or open a second dialog.
TEST_F(MainWindowTest, AccessKeyClicksAtOnce) {
  QSignalSpy restart(&Button("Cmd_Restart"), &QAbstractButton::clicked);
  QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(restart.count(), 1);
  EXPECT_EQ(window.Get_Caption(Element::Cmd_Restart), "ゲーム中止(&S)");
  platform.answers.push_back(Answer::No);
  QTest::keyClick(window.windowHandle(), Qt::Key_Q, Qt::AltModifier);
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(platform.questions[0].prompt, "終了しますか？");
}

TEST_F(MainWindowTest, QuitAnsweredNoAsksOnceAndChangesNothing) {
  Start_Game();
  Press_Board(Cell_Centre(2, 2));
  // The click gives the button the focus, which the Windows style shows with a frame: that is
  // the click's doing, not the question's.
  Button("Cmd_Quit").setFocus(Qt::MouseFocusReason);
  const QImage before = Drawn();
  platform.answers.push_back(Answer::No);
  QTest::mouseClick(&Button("Cmd_Quit"), Qt::LeftButton);
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(platform.questions[0].prompt, "終了しますか？");
  EXPECT_EQ(platform.questions[0].title, "終了確認");
  EXPECT_EQ(platform.questions[0].buttons, Buttons::YesNo);
  EXPECT_EQ(Drawn(), before);
  EXPECT_EQ(tables.Turn_Step, 2);
  EXPECT_EQ(tables.Card_State(2, 2), 1);
}

TEST_F(MainWindowTest, QuitAnsweredYesEndsTheProgram) {
  platform.answers.push_back(Answer::Yes);
  EXPECT_EXIT(
      {
        QTest::mouseClick(&Button("Cmd_Quit"), Qt::LeftButton);
        std::fputs("went on after Yes\n", stderr);
        std::_Exit(0);
      },
      testing::ExitedWithCode(Ended_Code), testing::Not(testing::HasSubstr("went on")));
}

TEST_F(MainWindowTest, CloseBoxEndsTheProgramWithoutAQuestion) {
  EXPECT_EXIT(
      {
        window.close();
        std::fprintf(stderr, "went on after the close, %zu questions\n", platform.questions.size());
        std::_Exit(0);
      },
      testing::ExitedWithCode(Ended_Code), testing::Not(testing::HasSubstr("went on")));
}

// Opens the modal dialog behind button, records what opened, and closes it with close_button.
template <typename Dialog>
bool Opens_Modally(QPushButton& button, const char* close_button) {
  bool seen = false;
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        seen = true;
        auto* close = dialog->template findChild<QPushButton*>(QString::fromLatin1(close_button));
        if (close != nullptr) close->click();
      },
      Qt::QueuedConnection);
  QTest::mouseClick(&button, Qt::LeftButton);
  return seen && QApplication::activeModalWidget() == nullptr;
}

TEST_F(MainWindowTest, SettingsAndVersionButtonsOpenTheirDialogsModally) {
  EXPECT_TRUE(Opens_Modally<frm_Option>(Button("Cmd_Setup"), "Cmd_Cancel"));
  EXPECT_TRUE(Opens_Modally<frm_Version>(Button("Cmd_Ver"), "cmd_Close"));
}

// Save in the dialog opened from the table window reaches the window's own labels and the
// settings file beside the program, through the rules the window hosts.
TEST_F(MainWindowTest, SettingsSavedFromTheWindowRenameBothLabelsAndStoreTheLevel) {
  bool saved = false;
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        auto* dialog = qobject_cast<frm_Option*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        dialog->findChild<QLineEdit*>(QStringLiteral("Txt_PlayerName"))->setText("Taro");
        dialog->findChild<QRadioButton*>(QStringLiteral("Opt_Commlevel(5)"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("Cmd_Save"))->click();
        saved = true;
      },
      Qt::QueuedConnection);
  QTest::mouseClick(&Button("Cmd_Setup"), Qt::LeftButton);
  ASSERT_TRUE(saved);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Child<QLabel>("Lbl_PlayerName").text(), QStringLiteral("Taro"));
  EXPECT_EQ(Child<QLabel>("Lbl_ComName").text(), QStringLiteral("COM-LV5"));
  EXPECT_EQ(tables.Com_Level, 5);
  std::ifstream file(platform.Program_Folder() + "/pmd.ini");
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("LEVEL=5"), std::string::npos) << text;
}

// The computer opens, so its turn runs inside the click on the start button.
class ComputerOpensTest : public MainWindowTest {
 protected:
  std::string Opening_Side() const override { return "1"; }
};

TEST_F(ComputerOpensTest, CloseBoxDuringTheComputersTurnEndsItThere) {
  EXPECT_EXIT(
      {
        // Arrives during the computer's first pause.
        QMetaObject::invokeMethod(
            qApp, [this] { window.close(); }, Qt::QueuedConnection);
        Start_Game();
        std::fputs("the turn went on\n", stderr);
        std::_Exit(0);
      },
      testing::ExitedWithCode(Ended_Code), testing::Not(testing::HasSubstr("went on")));
}

TEST_F(ComputerOpensTest, VersionClickedDuringTheComputersTurnOpensAndTheTurnGoesOn) {
  int opened = 0;
  QMetaObject::invokeMethod(
      qApp, [this] { QTest::mouseClick(&Button("Cmd_Ver"), Qt::LeftButton); },
      Qt::QueuedConnection);
  // Closes the About box whenever it is found open.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<frm_Version*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    ++opened;
    box->findChild<QPushButton*>(QStringLiteral("cmd_Close"))->click();
  });
  closer.start(0);
  Start_Game();
  QCoreApplication::processEvents();
  EXPECT_EQ(opened, 1) << "the click during the computer's turn was lost or ran twice";
  // The turn ran to its end: Computer look, its cards face up, the board waiting for the player.
  EXPECT_EQ(tables.Turn_Step, 0);
  EXPECT_NE(tables.Com_Turn, 0);
  EXPECT_TRUE(Board().isEnabled());
  EXPECT_FALSE(Button("Cmd_Restart").isEnabled());
}

}  // namespace
