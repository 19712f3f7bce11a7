// A pile walked by keyboard: the arrow keys move from card to card while the pile has the focus.
#include "window/input/pile_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

// Turns the pile's key presses into moves of one cursor and tells focused_ each card reached,
// asking count_ afresh because the pile may change between keys.
PileKeys::PileKeys(QWidget& pile, std::function<int()> count,
                   std::function<void(int position)> focused)
    : QObject(&pile), pile_(pile), count_(std::move(count)), focused_(std::move(focused)) {
  pile_.installEventFilter(this);
}

// A cursor past the end reads as -1 but keeps its value, so it would count again if the pile
// regrew without Pile_Emptied.
int PileKeys::Cursor() const { return cursor_ < count_() ? cursor_ : -1; }

void PileKeys::Go_To(int position) {
  const int count = count_();
  // std::clamp is undefined for the bounds 0 and -1.
  if (count == 0) return;
  // Right on the last of 5 cards asks for 5, gets 4 and tells that card again.
  cursor_ = std::clamp(position, 0, count - 1);
  focused_(cursor_);
}

bool PileKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &pile_ || event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const int at = Cursor();
  switch (key.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      // Before any key at is -1, so this reaches card 0.
      Go_To(at + 1);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
      Go_To(at < 0 ? 0 : at - 1);
      return true;
    case Qt::Key_Home:
      Go_To(0);
      return true;
    case Qt::Key_End:
      Go_To(count_() - 1);
      return true;
    default:
      return false;
  }
}
