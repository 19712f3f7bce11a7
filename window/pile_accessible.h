// A pile of taken cards for assistive technology: its count in its name, its cards as a list.
#pragma once

#include <QAccessibleWidget>
#include <vector>

#include "window/item_accessible.h"
#include "game/shown_cards.h"

// Pile target's interface: "あなたの取り札 2枚" and one list item per card, in pile order.
class PileAccessible : public QAccessibleWidget {
 public:
  PileAccessible(QWidget& pile, const ShownCards& shown, int target);
  ~PileAccessible() override;

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

 private:
  const ShownCards& shown_;
  int target_;
  mutable std::vector<QAccessible::Id> cards_;  // made as they are first asked for
};

// The count-th card of a pile (0 first): its card's name.
class PileCardAccessible : public ItemAccessible {
 public:
  PileCardAccessible(QWidget& pile, const ShownCards& shown, int target, int position);

  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;

 private:
  const ShownCards& shown_;
  int target_;
  int position_;
};
