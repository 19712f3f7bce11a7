// The windows' push buttons: an access key clicks at once, and only while the button is enabled.
#include "window/push_button.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QWidget>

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

}  // namespace
