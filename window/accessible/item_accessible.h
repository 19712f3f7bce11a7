// The accessible side of an item that a widget draws (a board cell, a pile card): no object and no
// children of its own, its window and parent those of the widget.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

class ItemAccessible : public QAccessibleInterface {
 public:
  explicit ItemAccessible(QWidget& owner) : owner_(&owner) {}

  bool isValid() const override { return !owner_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  // The widget that draws the item; null once it is gone.
  QWidget* Owner() const { return owner_.data(); }

 private:
  QPointer<QWidget> owner_;
};
