// The one way a press on the board reaches the rules: by the mouse, by a key, by assistive
// technology.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class QWidget;

// Watches the board: every mouse button's press (not its release) while the board is enabled
// is handed to the rules' board-press handler with the button, the shift keys and the position
// in board pixels, in the forms' codes (buttons: left 1, right 2, middle 4; keys: Shift 1,
// Ctrl 2, Alt 4); the handler finds the cell. A key or a screen reader names a cell instead,
// and Press_Cell hands the rules that cell, the step a left press on it would take once its
// cell is found; no mouse event is made up for it.
class BoardPress : public QObject {
 public:
  using MouseHandler =
      std::function<void(std::int16_t Button, std::int16_t Shift, float X, float Y)>;
  using CellHandler = std::function<void(std::int16_t Pos_X, std::int16_t Pos_Y)>;

  BoardPress(QWidget& board, MouseHandler mouse, CellHandler cell);

  // Whether a press on the board would be taken now: the board is enabled and no modal window
  // of another window is open. Qt holds the window system's presses to this itself; every
  // press that reaches the board, however, is held to it here.
  bool Takes_Presses() const;

  // A press on cell (x, y), column 1..13 and row 1..4, made by a key or by assistive
  // technology: handed to the rules while the board takes presses, and refused otherwise, as a
  // click would be.
  void Press_Cell(int x, int y);

  // The same press made later, from the event loop, where a click would arrive: for a caller
  // that must not wait for what the press runs (the computer's whole turn may run inside it).
  // Whether the board takes it is decided when it arrives.
  void Press_Cell_Later(int x, int y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& board_;
  MouseHandler mouse_;
  CellHandler cell_;
};
