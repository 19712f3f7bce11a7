// Turns mouse presses on the board into the board-press event of the rules.
#include "window/board_press.h"

#include <QMouseEvent>
#include <QWidget>

#include "window/board_cells.h"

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

BoardPress::BoardPress(QWidget& board, Handler handler)
    : board_(board), handler_(std::move(handler)) {
  board_.installEventFilter(this);
}

bool BoardPress::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &board_) return false;
  // The second press of a quick double click is a press of its own.
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) {
    return false;
  }
  // A disabled board takes no press; Qt then treats it as it treats any disabled widget.
  if (!board_.isEnabled()) return false;
  const auto& press = static_cast<QMouseEvent&>(*event);
  handler_(Button_Code(press.button()), Shift_Code(press.modifiers()),
           static_cast<float>(press.position().x()), static_cast<float>(press.position().y()));
  return true;
}

void BoardPress::Press_Cell(int x, int y) {
  if (!board_.isEnabled()) return;
  const QPoint centre = Board_Cells::Centre(x, y);
  handler_(1, 0, static_cast<float>(centre.x()), static_cast<float>(centre.y()));
}
