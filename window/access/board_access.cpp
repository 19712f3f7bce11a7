// The board and the piles for keyboard players and for assistive technology.
#include "window/access/board_access.h"

#include <QAccessible>
#include <QWidget>

#include "window/access/accessible_source.h"
#include "window/access/board_accessible.h"
#include "window/access/card_names.h"
#include "window/access/pile_accessible.h"
#include "window/access/table_speech.h"

namespace {

constexpr char Board_Name[] = "場のカード";
constexpr char Board_Description[] = "13列4段";

// Qt hands the report on only while assistive technology listens.
void Announce(QAccessibleInterface* iface, QAccessible::Event type) {
  if (iface == nullptr) return;
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

BoardAccess::BoardAccess(QWidget& window, ShownCards& shown, QWidget& board,
                         std::array<QWidget*, 2> piles, BoardPress& press, QWidget& last_button,
                         TableSpeech& speech)
    : QObject(&window),
      board_(board),
      piles_(piles),
      press_(press),
      speech_(speech),
      shown_(shown) {
  new AccessibleSource(board_, [this](QWidget& widget) -> QAccessibleInterface* {
    return new BoardAccessible(widget, *this);
  });
  for (int target = 0; target < 2; ++target) {
    new AccessibleSource(*piles_[static_cast<std::size_t>(target)],
                         [this, target](QWidget& widget) -> QAccessibleInterface* {
                           return new PileAccessible(widget, shown_, target, [this, target] {
                             return speech_.Owner(target);
                           });
                         });
  }
  board_.setAccessibleName(QString::fromUtf8(Board_Name));
  board_.setAccessibleDescription(QString::fromUtf8(Board_Description));
  keys_ = new BoardKeys(board_, press, this);
  QWidget::setTabOrder(&last_button, &board_);
  shown_.Listen(
      {[this](int index) { Cell_Changed(index); }, [this](int target) { Pile_Changed(target); }});
  keys_->cursor_focused = [this](int index) { Cursor_Focused(index); };
}

bool BoardAccess::Board_Has_Focus() const { return board_.hasFocus(); }

void BoardAccess::Press_From_Assistive(int index) {
  if (!press_.Takes_Presses()) return;
  keys_->Set_Cursor(index);
  press_.Press_Cell_Later(ShownCards::Column(index), ShownCards::Row(index));
}

// A cell's change is told as a change of its name, which keeps a screen reader's copy of the
// name fresh; a face is spoken too, since the name change alone is not (see StatusLine). A
// face comes only from the drawing of it, so nothing spoken here can tell a face-down card.
void BoardAccess::Cell_Changed(int index) {
  if (QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&board_)) {
    Announce(board->child(index), QAccessible::NameChanged);
  }
  if (shown_.Cell(index).kind == Shown::Kind::Face) {
    speech_.Tell({News::Kind::Face, QString::fromStdString(Cell_Name(shown_, index)), index});
  }
}

// A pair is taken when its second card lies on the pile: the pile's new name says whose it is
// and how many cards it holds.
void BoardAccess::Pile_Changed(int target) {
  QAccessibleInterface* pile =
      QAccessible::queryAccessibleInterface(piles_[static_cast<std::size_t>(target)]);
  Announce(pile, QAccessible::NameChanged);
  const std::size_t count = shown_.Pile(target).size();
  if (pile != nullptr && count > 0 && count % 2 == 0)
    speech_.Tell({News::Kind::Pile, pile->text(QAccessible::Name)});
}

void BoardAccess::Cursor_Focused(int index) {
  if (QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&board_)) {
    Announce(board->child(index), QAccessible::Focus);
  }
}
