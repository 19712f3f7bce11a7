// A pile of taken cards for assistive technology: its count in its name, its cards as a list.
#pragma once

#include <QAccessibleWidget>
#include <functional>
#include <vector>

#include "game/shown_cards.h"
#include "window/accessible/item_accessible.h"

// Pile target's interface: "あなたの取り札 2枚", "COM-LV3 の取り札 4枚", and one list item per
// card, in pile order; the focus child is the card the pile's keys stand on.
class PileAccessible : public QAccessibleWidget {
 public:
  // owner tells whose the pile is as its name begins: "あなたの", "COM-LV3 の"; cursor the card
  // the keys stand on, or -1.
  PileAccessible(QWidget& pile, const ShownCards& shown, int target, std::function<QString()> owner,
                 std::function<int()> cursor);
  ~PileAccessible() override;

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  // The card in view under a screen point: a strip of a lower card, or the top card whole.
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  const ShownCards& shown_;
  int target_;
  std::function<QString()> owner_;
  std::function<int()> cursor_;
  mutable std::vector<QAccessible::Id> cards_;  // made as they are first asked for
};

// The count-th card of a pile (0 first): its card's name.
class PileCardAccessible : public ItemAccessible {
 public:
  PileCardAccessible(QWidget& pile, const ShownCards& shown, int target, int position,
                     std::function<int()> cursor);

  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;

 private:
  const ShownCards& shown_;
  int target_;
  int position_;
  std::function<int()> cursor_;
};
