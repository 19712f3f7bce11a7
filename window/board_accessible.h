// The board for assistive technology: 52 cells, each named by what it shows, each pressable.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "window/shown_cards.h"

class BoardAccess;

// The board's interface. Its children are the cells in reading order; the focus child is the
// keyboard cursor's cell while the board has the focus.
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
class CellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  CellAccessible(QWidget& board, BoardAccess& access, int index);

  bool isValid() const override;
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
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QWidget> board_;
  BoardAccess& access_;
  int index_;
};
