// Turns mouse presses on the board into the board-press event of the rules.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class QWidget;

// Watches the board: every mouse button's press (not its release) while the board is enabled
// is handed on with the button, the shift keys and the position in board pixels, in the
// forms' codes (buttons: left 1, right 2, middle 4; keys: Shift 1, Ctrl 2, Alt 4).
class BoardPress : public QObject {
 public:
  using Handler = std::function<void(std::int16_t Button, std::int16_t Shift, float X, float Y)>;

  BoardPress(QWidget& board, Handler handler);

  // A key press on cell (x, y): the left press at the cell's centre, while the board is enabled.
  void Press_Cell(int x, int y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& board_;
  Handler handler_;
};
