// The windows' push buttons: an access key clicks at once, and only while the button is enabled;
// a screen reader's press clicks at the end of its animation, only if the button still takes it.
#include "window/look/push_button.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QWidget>
#include <functional>

#include "platform/input_hold.h"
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
void Open_Modal(QPushButton&, QDialog& dialog) {
  dialog.setModal(true);
  dialog.show();
}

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
        PressCase{"kept_through_a_pause_and_disabled_meanwhile", false, Nothing, Disable, true, 0}),
    [](const testing::TestParamInfo<PressCase>& param) { return std::string(param.param.name); });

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
