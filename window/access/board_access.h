// The board and the piles for keyboard players and for assistive technology.
#pragma once

#include <QObject>
#include <array>

#include "game/shown_cards.h"
#include "window/input/board_keys.h"
#include "window/input/board_press.h"

class QWidget;
class TableSpeech;

// Made by the table window after its elements: reads what the board and piles show (the
// record that the window's drawing operations keep), runs the keyboard cursor, gives the board, its
// cells and the piles accessible interfaces and reports their changes; a card turned face up, by
// either side, and a pair laid on a pile are spoken through speech as they are drawn.
class BoardAccess : public QObject {
 public:
  // The board joins the tab order after last_button. window owns this object.
  BoardAccess(QWidget& window, ShownCards& shown, QWidget& board, std::array<QWidget*, 2> piles,
              BoardPress& press, QWidget& last_button, TableSpeech& speech);

  ShownCards& Shown() { return shown_; }
  const ShownCards& Shown() const { return shown_; }
  int Cursor() const { return keys_->Cursor(); }
  bool Board_Has_Focus() const;
  // The focused control is being disabled (see BoardKeys).
  void Take_Displaced_Focus() { keys_->Take_Displaced_Focus(); }

  // An assistive press on a cell: refused, as a click is, while the board is disabled or a
  // modal window of another window is open; otherwise the cursor goes there and the press on
  // the cell follows from the event loop, so that the screen reader's call returns at once.
  void Press_From_Assistive(int index);

 private:
  void Cell_Changed(int index);
  void Pile_Changed(int target);
  void Cursor_Focused(int index);

  QWidget& board_;
  std::array<QWidget*, 2> piles_;
  BoardPress& press_;
  TableSpeech& speech_;
  ShownCards& shown_;          // the window's record
  BoardKeys* keys_ = nullptr;  // a child of this object
};
