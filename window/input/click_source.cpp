// Whether a button's click came from the mouse, or from the keyboard or a screen reader.
#include "window/input/click_source.h"

#include <QAbstractButton>
#include <QEvent>
#include <utility>

ClickSource::ClickSource(QAbstractButton& button) : QObject(&button) {
  button.installEventFilter(this);
}

bool ClickSource::Take_By_Mouse() { return std::exchange(by_mouse_, false); }

bool ClickSource::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      by_mouse_ = true;
      break;
    case QEvent::KeyPress:
    case QEvent::Shortcut:
      by_mouse_ = false;
      break;
    default:
      break;
  }
  return false;
}
