// A pile of taken cards for assistive technology: its count in its name, its cards as a list.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "window/shown_cards.h"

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
class PileCardAccessible : public QAccessibleInterface {
 public:
  PileCardAccessible(QWidget& pile, const ShownCards& shown, int target, int position);

  bool isValid() const override { return !pile_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;

 private:
  QPointer<QWidget> pile_;
  const ShownCards& shown_;
  int target_;
  int position_;
};
