// A push button whose access key clicks it at once, and only while it is enabled.
#pragma once

#include <QPushButton>

// Qt's own access key presses the button and clicks it 100 ms later, without looking again at
// whether the button is still enabled: by then a handler may have disabled it or opened a modal
// dialog, and the late click would run a handler that the table no longer allows.
class AccessKeyButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  bool event(QEvent* event) override;
};
