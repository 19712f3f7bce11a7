// Play by keyboard: the board in the tab order, a cursor moved by the arrow keys, Space and
// Enter pressing the cursor's cell.
#pragma once

#include <QObject>
#include <functional>

#include "window/input/board_press.h"
#include "window/input/focus_cursor.h"

class QKeyEvent;
class QWidget;

// Watches the board's keys and focus. The board takes the focus only from the keyboard (Tab),
// so a mouse player never sees the cursor. Space or Enter presses the cursor's cell, through
// the board's one press entry for a cell.
//
// While the rules keep the board disabled (the computer's turn, a pair being taken), Qt would
// hand the focus to the next button, and a Space meant for the board would click it. The focus
// waits on the window instead, where keys do nothing, and comes back to the board once it is
// enabled again: on the next turn of the event loop, so that input held back during a pause
// reaches the waiting window and is dropped, as a press on the disabled board is.
class BoardKeys : public QObject {
 public:
  BoardKeys(QWidget& board, BoardPress& press, QObject* parent);

  // The cursor's cell as an index 0..51 in reading order.
  int Cursor() const { return cursor_; }
  void Set_Cursor(int index);

  // Told the cursor's cell whenever that cell gains the keyboard focus.
  std::function<void(int index)> cursor_focused;

  // The control that had the focus is being disabled: the focus goes to the board when it takes
  // input, else waits on the window until it does. Never to the next button, as Qt would move
  // it: a Space meant for the table would click that button.
  void Take_Displaced_Focus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Key_Press(const QKeyEvent& key);
  void Move(int dx, int dy);
  void Enabled_Changed();
  void Return_Focus();
  void Announce_Focus();

  QWidget& board_;
  BoardPress& press_;
  FocusCursor* view_;  // a child of the board
  int cursor_ = 0;
  bool waiting_on_window_ = false;
};
