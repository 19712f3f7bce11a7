// Keeps the user's input away from the program during a pause and hands it over afterwards.
#include "platform/input_hold.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "platform/modal_window.h"

namespace {

enum class Fate { Pass, Keep, Drop };

// The widget under a pointer event that arrives at a top-level window, as Qt will route it.
QWidget* Widget_Under(QWindow& window, QPointF position) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() != &window) continue;
    QWidget* child = top->childAt(position.toPoint());
    return child != nullptr ? child : top;
  }
  return nullptr;
}

// A disabled widget takes no pointer input now and will take none later either.
Fate Pointer_Fate(QObject& receiver, QPointF position) {
  QWidget* target = qobject_cast<QWidget*>(&receiver);
  if (target == nullptr) {
    if (auto* window = qobject_cast<QWindow*>(&receiver)) target = Widget_Under(*window, position);
  }
  return target != nullptr && !target->isEnabled() ? Fate::Drop : Fate::Keep;
}

// The widget a kept event is aimed at: the widget itself, or the one a window stands for.
QWidget* Receiving_Widget(QObject& receiver) {
  if (auto* widget = qobject_cast<QWidget*>(&receiver)) return widget;
  if (auto* window = qobject_cast<QWindow*>(&receiver)) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->windowHandle() == window) return top;
    }
  }
  return nullptr;
}

// Input kept during a hold goes where it would go had it come at the replay: nowhere in a
// window that a modal dialog opened meanwhile has blocked. An access key is kept as Qt's own
// click event for its button, which Qt would no longer send there, so this is checked here
// again. A widget disabled meanwhile refuses its input by itself: a button's click() does
// nothing then, Qt hands no pointer or key event to a disabled widget, and the program's push
// buttons (AccessKeyButton) end a kept animated click without clicking. Qt's own buttons do not
// look at that last one; the program opens none of theirs outside a modal window of their own.
bool Still_Deliverable(QObject& receiver) {
  const QWidget* widget = Receiving_Widget(receiver);
  return widget == nullptr || !Below_Modal_Window(*widget);
}

Fate Fate_Of(QObject& receiver, QEvent& event) {
  switch (event.type()) {
    // Pointer motion and the question whether a key is an access key run no handler of the
    // program; letting them through keeps hover looks and the access-key lookup as usual.
    case QEvent::MouseMove:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::ShortcutOverride:
      return Fate::Pass;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return Pointer_Fate(receiver, static_cast<QMouseEvent&>(event).position());
    case QEvent::Wheel:
      return Pointer_Fate(receiver, static_cast<QWheelEvent&>(event).position());
    // Qt's animated click (a screen reader's press on a button) clicks only when the button's
    // short animation ends, on a timer tick: that tick is the click, and is kept as one.
    case QEvent::Timer:
      return qobject_cast<QAbstractButton*>(&receiver) != nullptr ? Fate::Keep : Fate::Pass;
    case QEvent::Shortcut:
    case QEvent::InputMethod:
      return Fate::Keep;
    default:
      return event.isInputEvent() ? Fate::Keep : Fate::Pass;
  }
}

}  // namespace

InputHold::InputHold(QObject* parent) : QObject(parent) {}

InputHold::~InputHold() {
  if (depth_ > 0 && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeEventFilter(this);
  }
}

void InputHold::Begin() {
  if (depth_++ == 0) QCoreApplication::instance()->installEventFilter(this);
}

void InputHold::End() {
  if (depth_ == 0 || --depth_ > 0) return;
  QCoreApplication::instance()->removeEventFilter(this);
  // Without a pump before the program returns to its event loop, the loop replays it.
  if (!kept_.empty()) Replay_Later();
}

void InputHold::Replay() {
  while (depth_ == 0 && !kept_.empty()) {
    Kept next = std::move(kept_.front());
    kept_.pop_front();
    // A handler run by this event may open a modal dialog or pump; the rest is then replayed
    // from inside that loop, as it would have arrived there.
    if (!kept_.empty()) Replay_Later();
    if (next.receiver && Still_Deliverable(*next.receiver)) {
      QCoreApplication::sendEvent(next.receiver, next.event.get());
    }
  }
}

void InputHold::Replay_Later() {
  if (replay_posted_) return;
  replay_posted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        replay_posted_ = false;
        // Arriving inside a later hold, it waits for that hold's end, which posts it again.
        Replay();
      },
      Qt::QueuedConnection);
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
  if (depth_ == 0 || watched == nullptr || event == nullptr) return false;
  const Fate fate = Fate_Of(*watched, *event);
  if (fate == Fate::Pass) return false;
  if (fate == Fate::Keep)
    kept_.push_back({QPointer<QObject>(watched), std::unique_ptr<QEvent>(event->clone())});
  // Accepted, so that Qt does not offer the event to the parents of its target.
  event->accept();
  return true;
}
