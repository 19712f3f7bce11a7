// Play by keyboard: the board in the tab order, a cursor moved by the arrow keys, by the keys
// that jump to a face-down card and by a place typed after G, Space and Enter pressing the
// cursor's cell, and T asking for the standing.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "window/input/board_press.h"
#include "window/input/focus_cursor.h"
#include "window/input/place_entry.h"

class QKeyEvent;
class QWidget;

// Watches the board's keys and focus. The board takes the focus only from the keyboard (Tab),
// so a mouse player never sees the cursor. Space or Enter presses the cursor's cell, through
// the board's one press entry for a cell.
//
// N and P move the cursor to the next and the previous face-down card in reading order, so a
// player need not walk over the cards already taken. G, then a column and a row, moves it to that
// cell (see PlaceEntry), each part said back as typed; the cell then says itself as the arrows
// make it do. T asks for the standing, on the board and, outside a game, wherever the focus lies
// in the table window.
//
// While the rules keep the board disabled (the computer's turn, a pair being taken), Qt would
// hand the focus to the next button, and a Space meant for the board would click it. A board
// that has the focus keeps it instead: a disabled widget takes no key, so input held back during
// a pause goes to the window and is dropped, as a press on the disabled board is, and a screen
// reader, told of no move, says nothing but the news. The cursor's frame is hidden meanwhile, as
// it was when the focus left. Where the focus is on a button that is disabled while the board
// is too, it waits on the window and comes back to the board once it is enabled again.
class BoardKeys : public QObject {
 public:
  BoardKeys(QWidget& board, BoardPress& press, QObject* parent);

  // The cursor's cell as an index 0..51 in reading order.
  int Cursor() const { return cursor_; }
  void Set_Cursor(int index);

  // Told the cursor's cell whenever that cell gains the keyboard focus.
  std::function<void(int index)> cursor_focused;
  // Whether the cell with this index lies face down now: where N and P stop.
  std::function<bool(int index)> face_down;
  // Told each key on the enabled board that is not the board's own, before the window has it;
  // true when it was taken.
  std::function<bool(const QKeyEvent& key)> other_key;
  // Told what the place keys say back as they are typed (the column, a cancel).
  std::function<void(const QString& text)> said;
  // Told when T asks for the standing: on the board while it takes keys, and anywhere in the
  // table window while the board does or no game runs (game_running false).
  std::function<void()> standing;
  std::function<bool()> game_running;

  // A game is starting from the keyboard: the focus goes to the board's first cell, whether or
  // not the rules enable the board for the player's first card.
  void Take_Focus_For_Start();

  // The control that had the focus is being disabled: the focus goes to the board when it takes
  // input, else waits on the window until it does. Never to the next button, as Qt would move
  // it: a Space meant for the table would click that button.
  void Take_Displaced_Focus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether a key typed now on the board would be taken: it is enabled and no key held back
  // from a pause is still arriving.
  bool Takes_Keys() const;
  bool Key_Press(const QKeyEvent& key);
  bool Place_Key(const QKeyEvent& key);
  bool Window_Key(const QKeyEvent& key);
  void Go_To(int index);
  void Say(const QString& text);
  static bool Drop_Held_Key(QKeyEvent& key);
  void Move(int dx, int dy);
  void Jump(int step);
  void Enabled_Changed();
  void Return_Focus();
  void Announce_Focus();

  QWidget& board_;
  BoardPress& press_;
  FocusCursor* view_;  // a child of the board
  int cursor_ = 0;
  PlaceEntry place_;
  bool waiting_on_window_ = false;
  bool keys_open_ = true;  // false from the board's enabling until the event loop turns
};
