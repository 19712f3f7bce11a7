// Play by keyboard: the board in the tab order, a cursor moved by the arrow keys, by the keys
// that jump to a face-down card and by a place typed after G, Space and Enter pressing the
// cursor's cell, and T asking for the standing.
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
  if (board_.window() != &board_) board_.window()->installEventFilter(this);
}

bool BoardKeys::Takes_Keys() const { return board_.isEnabled() && keys_open_; }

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

// The cursor goes to the cell, which says itself even when the cursor stood on it already.
void BoardKeys::Go_To(int index) {
  if (index == cursor_) {
    if (board_.hasFocus()) Announce_Focus();
    return;
  }
  Set_Cursor(index);
}

void BoardKeys::Say(const QString& text) {
  if (said && !text.isEmpty()) said(text);
}

bool BoardKeys::Key_Press(const QKeyEvent& key) {
  if (place_.Open()) return Place_Key(key);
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
    case Qt::Key_G:
      if (!key.isAutoRepeat()) Say(place_.Begin().said);
      return true;
    case Qt::Key_T:
      if (!key.isAutoRepeat() && standing) standing();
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

// While a place is typed, every key belongs to it but a lone modifier (the first half of a chord)
// and Tab, whose move of the focus ends the entry unsaid; a held digit types once. A chord with
// Ctrl, Alt or Meta ends the entry and goes on to the window.
bool BoardKeys::Place_Key(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
      return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      place_.Close();
      return false;
    default:
      break;
  }
  if (key.isAutoRepeat()) return true;
  const bool chord = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const PlaceEntry::Step step = place_.Type(chord ? Qt::Key_unknown : key.key());
  Say(step.said);
  if (step.cell >= 0) Go_To(step.cell);
  return !chord;
}

// T that no control of the table window took: on a button, a score or a pile, or on the window
// while the focus waits there. Keys held back from a pause of a game arrive here too, and are
// dropped.
bool BoardKeys::Window_Key(const QKeyEvent& key) {
  if (key.key() != Qt::Key_T) return false;
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (!Takes_Keys() && (!game_running || game_running())) return false;
  if (!key.isAutoRepeat() && standing) standing();
  return true;
}

// Tab still moves the focus on.
bool BoardKeys::Drop_Held_Key(QKeyEvent& key) {
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return false;
  key.accept();
  return true;
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched == board_.window() && watched != &board_) {
    if (event->type() != QEvent::KeyPress || !Window_Key(static_cast<QKeyEvent&>(*event))) {
      return false;
    }
    event->accept();
    return true;
  }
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
      place_.Close();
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
  if (!board_.isEnabled()) place_.Close();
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
