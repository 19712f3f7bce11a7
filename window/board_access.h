// The board and the piles for keyboard players and for assistive technology.
#pragma once

#include <QObject>
#include <array>

#include "window/board_keys.h"
#include "window/board_press.h"
#include "window/shown_cards.h"

class QWidget;

// Made by the table window after its elements: keeps what the board and piles show (the
// window's drawing operations report it), runs the keyboard cursor, gives the board, its cells
// and the piles accessible interfaces and reports their changes.
class BoardAccess : public QObject {
 public:
  // The board joins the tab order after last_button. window owns this object.
  BoardAccess(QWidget& window, QWidget& board, std::array<QWidget*, 2> piles, BoardPress& press,
              QWidget& last_button);

  ShownCards& Shown() { return shown_; }
  const ShownCards& Shown() const { return shown_; }
  int Cursor() const { return keys_->Cursor(); }
  bool Board_Has_Focus() const;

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
  ShownCards shown_;
  BoardKeys* keys_ = nullptr;  // a child of this object
};
