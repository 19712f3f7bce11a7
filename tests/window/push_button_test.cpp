// The windows' push buttons: an access key clicks at once, and only while the button is enabled;
// a screen reader's press clicks at the end of its animation, only if the button still takes it.
#include "window/look/push_button.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/input_hold.h"
#include "platform/question_box.h"
#include "tests/window/accessible_press.h"

namespace {

struct AccessKeyCase {
  const char* name;
  bool enabled;
  int clicks;  // counted when the event returns, with no event loop run
};

void PrintTo(const AccessKeyCase& c, std::ostream* out) { *out << c.name; }

class AccessKeyClick : public testing::TestWithParam<AccessKeyCase> {};

// Input kept during a pause reaches the button as the access key's own event, after Qt's
// checks: the button itself must still refuse it when it has been disabled meanwhile.
TEST_P(AccessKeyClick, ClicksAtOnceOnlyWhileEnabled) {
  QWidget window;
  QPushButton* button = Make_Push_Button(&window, "Cmd_Restart", "ゲーム開始(&S)", {0, 0, 89, 25});
  button->setEnabled(GetParam().enabled);
  QSignalSpy clicked(button, &QPushButton::clicked);
  QShortcutEvent access_key(QKeySequence(QStringLiteral("Alt+S")), 1);
  QCoreApplication::sendEvent(button, &access_key);
  EXPECT_EQ(clicked.count(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(States, AccessKeyClick,
                         testing::Values(AccessKeyCase{"enabled", true, 1},
                                         AccessKeyCase{"disabled", false, 0}),
                         [](const testing::TestParamInfo<AccessKeyCase>& param) {
                           return std::string(param.param.name);
                         });

// What happens around a screen reader's press on a button of a window.
struct PressCase {
  const char* name;
  bool in_dialog;  // the button lies in the modal dialog itself
  // Run before the press, and between the press and the end of its animation (during the
  // pause, when the tick is kept through one); may open a modal dialog.
  std::function<void(QPushButton&, QDialog&)> before_press, before_tick;
  bool through_hold;  // the animation's tick comes during a pause and is replayed after it
  int clicks;
};

void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class AnimatedClick : public testing::TestWithParam<PressCase> {};

void Nothing(QPushButton&, QDialog&) {}
void Disable(QPushButton& button, QDialog&) { button.setEnabled(false); }
void Enable(QPushButton& button, QDialog&) { button.setEnabled(true); }
void Open_Modal(QPushButton&, QDialog& dialog) {
  dialog.setModal(true);
  dialog.show();
}
void Close_Modal(QPushButton&, QDialog& dialog) { dialog.hide(); }

TEST_P(AnimatedClick, ClicksOnlyWhileTheButtonStillTakesAClick) {
  const PressCase& c = GetParam();
  QWidget window;
  QDialog dialog;
  QPushButton* button = Make_Push_Button(c.in_dialog ? static_cast<QWidget*>(&dialog) : &window,
                                         "Cmd_Quit", "終了(&Q)", {0, 0, 89, 25});
  window.show();
  QSignalSpy clicked(button, &QPushButton::clicked);
  c.before_press(*button, dialog);
  Begin_Accessible_Press(*button);
  if (c.through_hold) {
    InputHold hold;
    hold.Begin();
    Tick(*button);
    EXPECT_EQ(clicked.count(), 0) << "the hold let the tick through";
    c.before_tick(*button, dialog);
    hold.End();
    hold.Replay();
  } else {
    c.before_tick(*button, dialog);
    Tick(*button);
  }
  EXPECT_EQ(clicked.count(), c.clicks);
  EXPECT_FALSE(button->isDown());
  EXPECT_TRUE(QAbstractEventDispatcher::instance()->registeredTimers(button).isEmpty())
      << "the animation goes on and would click later";
}

INSTANTIATE_TEST_SUITE_P(
    Presses, AnimatedClick,
    testing::Values(
        PressCase{"enabled", false, Nothing, Nothing, false, 1},
        PressCase{"disabled_during_the_animation", false, Nothing, Disable, false, 0},
        PressCase{"another_windows_dialog_opened_during_the_animation", false, Nothing, Open_Modal,
                  false, 0},
        PressCase{"pressed_behind_another_windows_dialog", false, Open_Modal, Nothing, false, 0},
        PressCase{"in_the_open_dialog_itself", true, Open_Modal, Nothing, false, 1},
        PressCase{"kept_through_a_pause", false, Nothing, Nothing, true, 1},
        PressCase{"kept_through_a_pause_and_disabled_meanwhile", false, Nothing, Disable, true, 0},
        // A press is refused when it is made, as a click there would be, whatever comes
        // before the end of its animation.
        PressCase{"pressed_behind_another_windows_dialog_closed_during_the_animation", false,
                  Open_Modal, Close_Modal, false, 0},
        PressCase{"pressed_behind_another_windows_dialog_closed_during_a_pause", false, Open_Modal,
                  Close_Modal, true, 0},
        PressCase{"pressed_while_disabled_enabled_during_the_animation", false, Disable, Enable,
                  false, 0}),
    [](const testing::TestParamInfo<PressCase>& param) { return std::string(param.param.name); });

// Two presses of one button a moment apart, as a screen reader's user may make them: Qt's
// animation goes on from the second, and the button is clicked once.
TEST(AnimatedClick, TwoPressesAMomentApartClickOnce) {
  QWidget window;
  QPushButton* button = Make_Push_Button(&window, "Cmd_Restart", "ゲーム中止(&S)", {0, 0, 89, 25});
  window.show();
  QSignalSpy clicked(button, &QPushButton::clicked);
  Begin_Accessible_Press(*button);
  Begin_Accessible_Press(*button);
  Tick(*button);
  Tick(*button);
  EXPECT_EQ(clicked.count(), 1);
}

// The table's buttons behind the program's own question, which a handler of the start / abort
// button asks. The question's answer is pressed and, a moment later, a button behind it: both
// animations end in one round of the question's event loop, the answer's first, so the question
// has gone, but its call has not yet returned, when the press behind it would click.
struct BehindCase {
  const char* name;
  const char* pressed;  // the button pressed behind the question
};

void PrintTo(const BehindCase& c, std::ostream* out) { *out << c.name; }

class PressBehindTheQuestion : public testing::TestWithParam<BehindCase> {};

TEST_P(PressBehindTheQuestion, IsRefusedThoughTheQuestionHasGoneWhenItsAnimationEnds) {
  QWidget window;
  QPushButton* restart = Make_Push_Button(&window, "Cmd_Restart", "ゲーム中止(&S)", {0, 0, 89, 25});
  QPushButton* quit = Make_Push_Button(&window, "Cmd_Quit", "終了(&Q)", {0, 30, 89, 25});
  window.show();
  QPushButton* behind = window.findChild<QPushButton*>(QString::fromLatin1(GetParam().pressed));
  ASSERT_NE(behind, nullptr);
  QSignalSpy quit_clicked(quit, &QPushButton::clicked);
  int asking = 0, asked = 0, asked_inside = 0;
  QObject::connect(restart, &QPushButton::clicked, [&] {
    ++asked;
    if (asking > 0) ++asked_inside;
    ++asking;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      QAbstractButton* answer = box->button(asking > 1 ? QMessageBox::No : QMessageBox::Yes);
      if (asking > 1) {
        answer->click();
        return;
      }
      Begin_Accessible_Press(*answer);
      Begin_Accessible_Press(*behind);
      Tick(*answer);
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the answer closed no question";
      Tick(*behind);
    });
    Ask_Question(QStringLiteral("ゲームを中止しますか？"), QStringLiteral("中止確認"),
                 Buttons::YesNo, &window);
    --asking;
  });
  restart->click();
  EXPECT_EQ(asked, 1) << "the press behind the question asked again";
  EXPECT_EQ(asked_inside, 0) << "a question opened inside the first";
  EXPECT_EQ(quit_clicked.count(), 0);
  EXPECT_FALSE(behind->isDown());
  EXPECT_TRUE(QAbstractEventDispatcher::instance()->registeredTimers(behind).isEmpty())
      << "the animation goes on and would click later";
}

INSTANTIATE_TEST_SUITE_P(Buttons, PressBehindTheQuestion,
                         testing::Values(BehindCase{"start_abort", "Cmd_Restart"},
                                         BehindCase{"quit", "Cmd_Quit"}),
                         [](const testing::TestParamInfo<BehindCase>& param) {
                           return std::string(param.param.name);
                         });

// What a screen reader reads for a caption: the text without the mark that names the access key;
// the key itself is the button's shortcut, and the caption stays as it was set.
TEST(SpokenCaption, LeavesOutTheAccessKeyMark) {
  struct Case {
    const char* caption;
    const char* spoken;
  };
  const Case cases[] = {{"ゲーム開始(&S)", "ゲーム開始"},
                        {"ゲーム中止(&S)", "ゲーム中止"},
                        {"設定(&O)", "設定"},
                        {"&Quit", "Quit"},
                        {"Save && Quit", "Save & Quit"},
                        {"Ver", "Ver"},
                        {"(&&)", "(&)"},
                        {"", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(Spoken_Caption(QString::fromUtf8(c.caption)).toStdString(), c.spoken) << c.caption;
  }
  QWidget window;
  QPushButton* button = Make_Push_Button(&window, "Cmd_Quit", "終了(&Q)", {0, 0, 89, 25});
  EXPECT_EQ(button->text(), QStringLiteral("終了(&Q)"));
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
  EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("終了"));
  EXPECT_EQ(spoken->text(QAccessible::Accelerator), QStringLiteral("Alt+Q"));
}

}  // namespace
