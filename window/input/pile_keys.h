// A pile walked by keyboard: the arrow keys move from card to card while the pile has the focus.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Watches one pile's keys and focus. Right and Down go to the next card up the pile, Left and Up
// to the one below, Home and End to the first and the last taken; each card reached is told.
// Nothing is drawn for it: the pile looks the same.
class PileKeys : public QObject {
 public:
  // count tells how many cards the pile holds; focused is told each card reached.
  PileKeys(QWidget& pile, std::function<int()> count, std::function<void(int position)> focused);

  // The card the keys stand on, 0 the first taken; -1 before any key, or when it has gone.
  int Cursor() const;
  // The pile has been emptied for a new deal: its next cards are not the last game's, and the
  // keys start again from before the first.
  void Pile_Emptied() { cursor_ = -1; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Go_To(int position);

  QWidget& pile_;
  std::function<int()> count_;
  std::function<void(int)> focused_;
  int cursor_ = -1;
};
