// The board for assistive technology: a table of 52 cells in 4 rows of 13, each named by what it
// shows, each pressable.
#pragma once

#include <QAccessibleWidget>
#include <array>

#include "game/shown_cards.h"
#include "window/access/item_accessible.h"

class BoardAccess;

// The board's interface: a table, which a screen reader reads cell by cell without a word for
// each cell's role, as a button would have. Its children are the cells in reading order; the
// focus child is the keyboard cursor's cell while the board has the focus. Nothing is selected.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  BoardAccessible(QWidget& board, BoardAccess& access);
  ~BoardAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return ShownCards::Columns; }
  int rowCount() const override { return ShownCards::Rows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  BoardAccess& access_;
  std::array<QAccessible::Id, ShownCards::Cells> cells_{};
};

// One cell. It knows its place and what the board shows there, never the rules' tables, so a
// face-down cell has nothing to tell but that it is face down.
class CellAccessible : public ItemAccessible,
                       public QAccessibleActionInterface,
                       public QAccessibleTableCellInterface {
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

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return ShownCards::Column(index_) - 1; }
  int rowIndex() const override { return ShownCards::Row(index_) - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  BoardAccess& access_;
  int index_;
};
