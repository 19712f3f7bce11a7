// The one way a press on the board reaches the rules: by the mouse, by a key, by assistive
// technology.
#include "window/input/board_press.h"

#include <QMouseEvent>
#include <QWidget>

#include "platform/modal_window.h"

namespace {

std::int16_t Button_Code(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

std::int16_t Shift_Code(Qt::KeyboardModifiers keys) {
  return static_cast<std::int16_t>((keys.testFlag(Qt::ShiftModifier) ? 1 : 0) |
                                   (keys.testFlag(Qt::ControlModifier) ? 2 : 0) |
                                   (keys.testFlag(Qt::AltModifier) ? 4 : 0));
}

}  // namespace

BoardPress::BoardPress(QWidget& board, MouseHandler mouse, CellHandler cell)
    : board_(board), mouse_(std::move(mouse)), cell_(std::move(cell)) {
  board_.installEventFilter(this);
}

bool BoardPress::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &board_) return false;
  // The second press of a quick double click is a press of its own.
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) {
    return false;
  }
  // A press the board does not take now is not handed on; Qt then treats it as it treats any
  // for a disabled widget or one below a modal window (a replayed or a sent event may get here).
  if (!Takes_Presses()) return false;
  const auto& press = static_cast<QMouseEvent&>(*event);
  mouse_(Button_Code(press.button()), Shift_Code(press.modifiers()),
         static_cast<float>(press.position().x()), static_cast<float>(press.position().y()));
  return true;
}

bool BoardPress::Takes_Presses() const { return Widget_Takes_Presses(board_); }

void BoardPress::Press_Cell(int x, int y) {
  if (!Takes_Presses()) return;
  cell_(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
}

void BoardPress::Press_Cell_Later(int x, int y) {
  QMetaObject::invokeMethod(
      this, [this, x, y] { Press_Cell(x, y); }, Qt::QueuedConnection);
}
