// Whether a button's click came from the mouse, or from the keyboard or a screen reader.
#pragma once

#include <QObject>

class QAbstractButton;

// Watches one button's input. A click is the mouse's when a mouse button was pressed or released
// on the button since the last click was read; a key, an access key or a screen reader's press
// action leaves no mouse event.
class ClickSource : public QObject {
 public:
  explicit ClickSource(QAbstractButton& button);

  // For the click being handled: whether the mouse made it. Each click is read once.
  bool Take_By_Mouse();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool by_mouse_ = false;
};
