// The keyboard's focus cursor: a frame drawn over one board cell while the board has focus.
#pragma once

#include <QWidget>

class QPaintEvent;

// A child of the board, laid over the cursor's cell and seen only while shown. It lets every
// mouse press through to the board and never draws into the board's stored picture, so piles
// copied from the board never carry it.
class FocusCursor : public QWidget {
 public:
  explicit FocusCursor(QWidget& board);

  // Cell (x, y): column 1..13, row 1..4.
  void Move_To(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
