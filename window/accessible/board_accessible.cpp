// The board for assistive technology: a table of 52 cells, each named by what it shows and
// where it lies, each pressable.
#include "window/accessible/board_accessible.h"

#include <QWidget>
#include <QWindow>

#include "window/accessible/board_access.h"
#include "window/drawing/board_cells.h"
#include "window/news/card_names.h"

BoardAccessible::BoardAccessible(QWidget& board, BoardAccess& access)
    : QAccessibleWidget(&board, QAccessible::Table), access_(access) {
  // Registered, the cells live as long as this interface and keep their ids for the bridge.
  for (int i = 0; i < ShownCards::Cells; ++i) {
    cells_[static_cast<std::size_t>(i)] =
        QAccessible::registerAccessibleInterface(new CellAccessible(board, access, i));
  }
}

BoardAccessible::~BoardAccessible() {
  for (QAccessible::Id id : cells_) QAccessible::deleteAccessibleInterface(id);
}

int BoardAccessible::childCount() const { return ShownCards::Cells; }

QAccessibleInterface* BoardAccessible::child(int index) const {
  if (index < 0 || index >= ShownCards::Cells) return nullptr;
  return QAccessible::accessibleInterface(cells_[static_cast<std::size_t>(index)]);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < ShownCards::Cells; ++i) {
    if (this->child(i) == child) return i;
  }
  return -1;
}

// The cell under a point of the screen, as a press there would find it.
QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
  const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
  if (!widget()->rect().contains(at)) return nullptr;
  return child(Board_Cells::Index_At(at));
}

QAccessibleInterface* BoardAccessible::focusChild() const {
  return widget()->hasFocus() ? child(access_.Cursor()) : nullptr;
}

CellAccessible::CellAccessible(QWidget& board, BoardAccess& access, int index)
    : ItemAccessible(board), access_(access), index_(index) {}

QString CellAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || Owner() == nullptr) return {};
  return QString::fromStdString(Cell_Name(access_.Shown(), index_));
}

QRect CellAccessible::rect() const {
  if (Owner() == nullptr) return {};
  const QRect cell = Board_Cells::Rect(index_);
  return {Owner()->mapToGlobal(cell.topLeft()), cell.size()};
}

QAccessible::State CellAccessible::state() const {
  QAccessible::State s;
  if (Owner() == nullptr) return s;
  const bool enabled = Owner()->isEnabled();
  s.disabled = !enabled;
  s.focusable = enabled;
  // The board keeps the focus while the rules disable it (see BoardKeys).
  s.focused = Owner()->hasFocus() && access_.Cursor() == index_;
  s.invisible = !Owner()->isVisible();
  return s;
}

void* CellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList CellAccessible::actionNames() const { return {pressAction()}; }

void CellAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction() && Owner() != nullptr) access_.Press_From_Assistive(index_);
}
