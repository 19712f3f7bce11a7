// The accessible side of an item that a widget draws: its window and parent are the widget's.
#include "window/accessible/item_accessible.h"

#include <QWindow>

QWindow* ItemAccessible::window() const {
  return owner_.isNull() ? nullptr : owner_->window()->windowHandle();
}

QAccessibleInterface* ItemAccessible::parent() const {
  return owner_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(owner_.data());
}
