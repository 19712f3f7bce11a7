// The push buttons of the program's windows: no default button, access keys that click at once.
#include "window/push_button.h"

#include <QShortcutEvent>
#include <QSignalBlocker>

#include "platform/modal_window.h"

bool AccessKeyButton::event(QEvent* event) {
  if (event->type() == QEvent::Timer && (!isEnabled() || Below_Modal_Window(*this))) {
    // Qt ends its animation on this tick; with the signals held back it clicks nothing.
    const QSignalBlocker no_click(this);
    return QPushButton::event(event);
  }
  if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    return QPushButton::event(event);
  }
  // An access key held back during a pause may arrive once the button is disabled; click()
  // does nothing on a disabled button, so it is refused there too.
  click();
  return true;
}

QPushButton* Make_Push_Button(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* button = new AccessKeyButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}
