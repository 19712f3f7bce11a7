// The board and the piles for keyboard players and for assistive technology.
#include "window/board_access.h"

#include <QAccessible>
#include <QWidget>

#include "window/accessible_source.h"
#include "window/board_accessible.h"
#include "window/pile_accessible.h"

namespace {

constexpr char Board_Name[] = "場のカード";
constexpr char Board_Description[] = "13列4段";

// Qt hands the report on only while assistive technology listens.
void Announce(QAccessibleInterface* iface, QAccessible::Event type) {
  // The callers pass on what child() or queryAccessibleInterface() returned, and either can be
  // null; a QAccessibleEvent needs a real interface.
  if (iface == nullptr) return;
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

BoardAccess::BoardAccess(QWidget& window, QWidget& board, std::array<QWidget*, 2> piles,
                         BoardPress& press, QWidget& last_button)
    : QObject(&window), board_(board), piles_(piles), press_(press) {
  new AccessibleSource(board_, [this](QWidget& widget) -> QAccessibleInterface* {
    return new BoardAccessible(widget, *this);
  });
  for (int target = 0; target < 2; ++target) {
    // target is captured by value, so each pile's factory keeps its own 0 or 1 after the loop has
    // ended.
    new AccessibleSource(*piles_[static_cast<std::size_t>(target)],
                         [this, target](QWidget& widget) -> QAccessibleInterface* {
                           return new PileAccessible(widget, shown_, target);
                         });
  }
  board_.setAccessibleName(QString::fromUtf8(Board_Name));
  board_.setAccessibleDescription(QString::fromUtf8(Board_Description));
  // Cursor() reads through keys_, which is null until here, so nothing before this line may ask
  // for the cursor.
  keys_ = new BoardKeys(board_, press, this);
  QWidget::setTabOrder(&last_button, &board_);
  shown_.Listen(
      {[this](int index) { Cell_Changed(index); }, [this](int target) { Pile_Changed(target); }});
  keys_->cursor_focused = [this](int index) { Cursor_Focused(index); };
}

bool BoardAccess::Board_Has_Focus() const { return board_.hasFocus(); }

void BoardAccess::Press_From_Assistive(int index) {
  // Tested before the cursor moves, so a refused press leaves it where it was.
  if (!press_.Takes_Presses()) return;
  keys_->Set_Cursor(index);
  press_.Press_Cell_Later(ShownCards::Column(index), ShownCards::Row(index));
}

// A cell's new face is told as a change of its name.
void BoardAccess::Cell_Changed(int index) {
  // A cell has no QObject of its own, so its interface is reached through the board's, as the
  // child at the same index.
  if (QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&board_)) {
    Announce(board->child(index), QAccessible::NameChanged);
  }
}

void BoardAccess::Pile_Changed(int target) {
  // A pile is a widget, so it is queried directly; Announce drops a null result.
  Announce(QAccessible::queryAccessibleInterface(piles_[static_cast<std::size_t>(target)]),
           QAccessible::NameChanged);
}

void BoardAccess::Cursor_Focused(int index) {
  // The widget focus stays on the board while the cursor moves between cells, so Qt reports no
  // focus change by itself; this event names the cell.
  if (QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&board_)) {
    Announce(board->child(index), QAccessible::Focus);
  }
}
