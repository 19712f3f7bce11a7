// Play by keyboard: the board in the tab order, a cursor moved by the arrow keys and by the keys
// that jump to a face-down card, Space and Enter pressing the cursor's cell.
#include "window/input/board_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "game/shown_cards.h"

BoardKeys::BoardKeys(QWidget& board, BoardPress& press, QObject* parent)
    : QObject(parent), board_(board), press_(press), view_(new FocusCursor(board)) {
  board_.setFocusPolicy(Qt::TabFocus);
  view_->Move_To(1, 1);
  board_.installEventFilter(this);
}

void BoardKeys::Set_Cursor(int index) {
  if (index < 0 || index >= ShownCards::Cells || index == cursor_) return;
  cursor_ = index;
  view_->Move_To(ShownCards::Column(index), ShownCards::Row(index));
  if (board_.hasFocus()) Announce_Focus();
}

// Wraps round within the row or the column, so every cell can be reached from every other.
void BoardKeys::Move(int dx, int dy) {
  const int x = (ShownCards::Column(cursor_) - 1 + dx + ShownCards::Columns) % ShownCards::Columns;
  const int y = (ShownCards::Row(cursor_) - 1 + dy + ShownCards::Rows) % ShownCards::Rows;
  Set_Cursor(ShownCards::Index(x + 1, y + 1));
}

// The next face-down cell in reading order after the cursor's (step 1) or before it (step -1),
// round the board; the cursor stays where no card lies face down.
void BoardKeys::Jump(int step) {
  if (!face_down) return;
  for (int i = 1; i < ShownCards::Cells; ++i) {
    const int index = (cursor_ + step * i + ShownCards::Cells) % ShownCards::Cells;
    if (face_down(index)) {
      Set_Cursor(index);
      return;
    }
  }
}

bool BoardKeys::Key_Press(const QKeyEvent& key) {
  // Keys with Ctrl, Alt or Meta stay with the window and its access keys.
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  switch (key.key()) {
    case Qt::Key_Left:
      Move(-1, 0);
      return true;
    case Qt::Key_Right:
      Move(1, 0);
      return true;
    case Qt::Key_Up:
      Move(0, -1);
      return true;
    case Qt::Key_Down:
      Move(0, 1);
      return true;
    case Qt::Key_N:
      Jump(1);
      return true;
    case Qt::Key_P:
      Jump(-1);
      return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A held key repeats; a held mouse button presses once.
      if (!key.isAutoRepeat()) {
        press_.Press_Cell(ShownCards::Column(cursor_), ShownCards::Row(cursor_));
      }
      return true;
    default:
      return other_key && other_key(key);
  }
}

// Tab still moves the focus on.
bool BoardKeys::Drop_Held_Key(QKeyEvent& key) {
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return false;
  key.accept();
  return true;
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &board_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      if (!board_.isEnabled()) return false;
      if (!keys_open_) return Drop_Held_Key(static_cast<QKeyEvent&>(*event));
      if (Key_Press(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
      }
      return false;
    case QEvent::FocusIn:
      waiting_on_window_ = false;
      view_->show();
      Announce_Focus();
      return false;
    case QEvent::FocusOut:
      view_->hide();
      return false;
    case QEvent::EnabledChange:
      Enabled_Changed();
      return false;
    default:
      return false;
  }
}

// Keys typed while the board was disabled wait in the event queue; they come before the queued
// call that opens the board to keys again, and are dropped.
void BoardKeys::Enabled_Changed() {
  if (board_.hasFocus()) view_->setVisible(board_.isEnabled());
  if (board_.isEnabled()) {
    keys_open_ = false;
    QMetaObject::invokeMethod(
        this, [this] { keys_open_ = true; }, Qt::QueuedConnection);
  }
  if (!waiting_on_window_) return;
  QWidget* window = board_.window();
  if (!board_.isEnabled()) {
    window->setFocus(Qt::OtherFocusReason);
    return;
  }
  QMetaObject::invokeMethod(
      this, [this] { Return_Focus(); }, Qt::QueuedConnection);
}

void BoardKeys::Take_Displaced_Focus() {
  // The board itself being disabled, or Tab on it while it is: the focus stays.
  if (board_.hasFocus()) return;
  if (board_.isEnabled()) {
    board_.setFocus(Qt::OtherFocusReason);
    return;
  }
  waiting_on_window_ = true;
  board_.window()->setFocus(Qt::OtherFocusReason);
}

// Qt gives the focus only to an enabled widget: the board is enabled for that moment and left
// as the rules have it, and keeps the focus from then on.
void BoardKeys::Take_Focus_For_Start() {
  waiting_on_window_ = false;
  cursor_ = -1;  // the first cell is told as the focus lands, wherever the cursor was
  Set_Cursor(0);
  const bool enabled = board_.isEnabled();
  board_.setEnabled(true);
  board_.setFocus(Qt::OtherFocusReason);
  board_.setEnabled(enabled);
}

// Only when the focus still waits on the window: a player who has tabbed on keeps that place.
void BoardKeys::Return_Focus() {
  if (!waiting_on_window_ || !board_.isEnabled()) return;
  waiting_on_window_ = false;
  QWidget* window = board_.window();
  if (window->focusWidget() == window) board_.setFocus(Qt::OtherFocusReason);
}

// After Qt's own focus report for the board, so the cell is the last word on where focus is.
void BoardKeys::Announce_Focus() {
  if (!cursor_focused) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (board_.hasFocus()) cursor_focused(cursor_);
      },
      Qt::QueuedConnection);
}
