// The board for assistive technology: a table of 52 cells, each named by what it shows and
// where it lies, each pressable.
#pragma once

#include <QAccessibleWidget>
#include <array>

#include "game/shown_cards.h"
#include "window/accessible/item_accessible.h"

class BoardAccess;

// The board's interface: a table of cells, which a screen reader reads by each cell's name alone,
// where a button's name is followed by the word for its role. It offers no table interface: with
// one, Orca reads the whole row of 13 cells each time the cursor changes rows; each cell's name
// says its column and row instead. Its children are the cells in reading order; the focus child
// is the keyboard cursor's cell while the board has the focus.
class BoardAccessible : public QAccessibleWidget {
 public:
  BoardAccessible(QWidget& board, BoardAccess& access);
  ~BoardAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  BoardAccess& access_;
  std::array<QAccessible::Id, ShownCards::Cells> cells_{};
};

// One cell. It knows its place and what the board shows there, never the rules' tables, so a
// face-down cell has nothing to tell but that it is face down.
class CellAccessible : public ItemAccessible, public QAccessibleActionInterface {
 public:
  CellAccessible(QWidget& board, BoardAccess& access, int index);

  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  BoardAccess& access_;
  int index_;
};
