// A push button whose access key clicks it at once, and only while it is enabled.
#include "window/access_key_button.h"

#include <QShortcutEvent>

bool AccessKeyButton::event(QEvent* event) {
  if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    return QPushButton::event(event);
  }
  // An access key held back during a pause arrives later, maybe when the button is disabled.
  if (isEnabled()) click();
  return true;
}
