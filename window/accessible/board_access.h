// The board and the piles for keyboard players and for assistive technology.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "game/shown_cards.h"
#include "window/input/board_keys.h"
#include "window/input/board_press.h"
#include "window/news/turn_record.h"

class ClickSource;
class PileKeys;
class QAbstractButton;
class QWidget;
class TableSpeech;

// Made by the table window after its elements: reads what the board and piles show (the
// record that the window's drawing operations keep), runs the keyboard cursor, gives the board, its
// cells and the piles accessible interfaces and reports their changes; a card turned face up, by
// either side, and a pair laid on a pile are spoken through speech as they are drawn, with the
// standing after each pair (the computer's at the end of its turn). The computer's cards, which
// come a second apart, are spoken in a short form, and R on the board tells its last turn again;
// T tells the standing at any time.
class BoardAccess : public QObject {
 public:
  // The board joins the tab order after last_button; start is the start / abort button, and
  // game_running the rules' answer whether a game runs. window owns this object.
  BoardAccess(QWidget& window, ShownCards& shown, QWidget& board, std::array<QWidget*, 2> piles,
              BoardPress& press, QWidget& last_button, QAbstractButton& start, TableSpeech& speech,
              std::function<bool()> game_running);

  ShownCards& Shown() { return shown_; }
  const ShownCards& Shown() const { return shown_; }
  int Cursor() const { return keys_->Cursor(); }
  bool Board_Has_Focus() const;
  // The focused control is being disabled (see BoardKeys).
  void Take_Displaced_Focus() { keys_->Take_Displaced_Focus(); }

  // An assistive press on a cell: refused, as a click is, while the board is disabled or a
  // modal window of another window is open; otherwise the cursor goes there and the press on
  // the cell follows from the event loop, so that the screen reader's call returns at once.
  // It is judged when made, so a press behind a question or in a pause stays refused once that
  // has passed, and judged again when it arrives.
  void Press_From_Assistive(int index);

  // Before the rules handle a click of the start / abort button: a game started from the
  // keyboard or by a screen reader takes the focus to the board's first cell.
  void Start_Clicked();
  // After the rules set the start / abort button's caption: back to waiting for a game (after an
  // abort or a game's end), a focus left on the board goes to that button, and the prompt is
  // spoken once the table window has the focus again, after what the screen reader says of it.
  // Whether a game runs is the rules' answer, never read from the caption here.
  void Start_Caption_Set();

 private:
  void Cell_Changed(int index);
  void Pile_Changed(int target);
  void Cursor_Focused(int index);
  void Pile_Card_Focused(int target, int position);
  bool Board_Key(int key);
  bool Computers_Turn() const;
  void Speak_Standing(int target);
  void Tell_Standing();
  // The standing's parts, from the piles as the table shows them.
  int Score(int side) const;
  QString Side_Score(int side) const;
  QString Both_Scores() const;
  int Pairs_Left() const;
  QString Left_Said() const;

  QWidget& board_;
  std::array<QWidget*, 2> piles_;
  BoardPress& press_;
  QAbstractButton& start_;
  TableSpeech& speech_;
  std::function<bool()> game_running_;
  ShownCards& shown_;                     // the window's record
  BoardKeys* keys_ = nullptr;             // a child of this object
  std::array<PileKeys*, 2> pile_keys_{};  // children of the piles
  ClickSource* start_clicks_ = nullptr;   // a child of the button
  TurnRecord computer_turn_;
  bool recording_ = false;  // the computer's cards now shown belong to computer_turn_
  int turn_pairs_ = 0;      // the pairs taken in computer_turn_
  QString last_result_;     // the result of the game that ended last, until the next starts
};
