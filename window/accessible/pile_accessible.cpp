// A pile of taken cards for assistive technology: its count in its name, its cards as a list.
#include "window/accessible/pile_accessible.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <string>

#include "game/board_geometry.h"
#include "window/news/card_names.h"

namespace {

//: A pile's accessible name: whose it is (%1, "あなたの"), then how many cards it holds (%n).
constexpr char Pile_Form[] = QT_TRANSLATE_N_NOOP("PileAccessible", "%1取り札 %n枚");
constexpr int Card_Width = Cell_Width;
constexpr int Card_Height = Cell_Height;

}  // namespace

PileAccessible::PileAccessible(QWidget& pile, const ShownCards& shown, int target,
                               std::function<QString()> owner, std::function<int()> cursor)
    : QAccessibleWidget(&pile, QAccessible::List),
      shown_(shown),
      target_(target),
      owner_(std::move(owner)),
      cursor_(std::move(cursor)) {}

// Registering in child() put the card interfaces in Qt's cache, which keeps them until they are
// deleted by id.
PileAccessible::~PileAccessible() {
  for (QAccessible::Id id : cards_) QAccessible::deleteAccessibleInterface(id);
}

QString PileAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return QAccessibleWidget::text(t);
  const int count = static_cast<int>(shown_.Pile(target_).size());
  // The count picks the plural form and fills %n, then arg() puts the owner in %1: 4 cards and
  // "COM-LV3 の" give "COM-LV3 の取り札 4枚".
  return QCoreApplication::translate("PileAccessible", Pile_Form, nullptr, count).arg(owner_());
}

int PileAccessible::childCount() const { return static_cast<int>(shown_.Pile(target_).size()); }

QAccessibleInterface* PileAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // Fills every gap up to index, so that an id's place in cards_ equals its card's position: a
  // first call with 3 makes 0 to 3. When the pile is emptied the interfaces stay, hidden by the
  // range check above, and serve again as it refills, since each looks its card up anew.
  while (cards_.size() <= static_cast<std::size_t>(index)) {
    cards_.push_back(QAccessible::registerAccessibleInterface(new PileCardAccessible(
        *widget(), shown_, target_, static_cast<int>(cards_.size()), cursor_)));
  }
  return QAccessible::accessibleInterface(cards_[static_cast<std::size_t>(index)]);
}

int PileAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < childCount(); ++i) {
    if (this->child(i) == child) return i;
  }
  return -1;
}

QAccessibleInterface* PileAccessible::childAt(int x, int y) const {
  // At most one card matches, as a lower card's strip ends where the next card begins.
  for (int i = childCount() - 1; i >= 0; --i) {
    QAccessibleInterface* card = child(i);
    if (card->rect().contains(x, y)) return card;
  }
  return nullptr;
}

QAccessibleInterface* PileAccessible::focusChild() const {
  // A cursor of -1 fails child()'s range check and gives null.
  return widget()->hasFocus() ? child(cursor_()) : nullptr;
}

PileCardAccessible::PileCardAccessible(QWidget& pile, const ShownCards& shown, int target,
                                       int position, std::function<int()> cursor)
    : ItemAccessible(pile),
      shown_(shown),
      target_(target),
      position_(position),
      cursor_(std::move(cursor)) {}

QString PileCardAccessible::text(QAccessible::Text t) const {
  const std::vector<Shown>& pile = shown_.Pile(target_);
  // This interface can outlast its card once the pile is emptied; the name is then empty.
  if (t != QAccessible::Name || static_cast<std::size_t>(position_) >= pile.size()) return {};
  return QString::fromStdString(Shown_Name(pile[static_cast<std::size_t>(position_)]));
}

// The part of the card in view: a narrow strip, or the whole card on top of the pile.
QRect PileCardAccessible::rect() const {
  if (Owner() == nullptr) return {};
  // Adding 1 to the position, instead of taking 1 from the size, keeps an empty pile from wrapping
  // round. Of 4 cards, position 3 is on top.
  const bool on_top = static_cast<std::size_t>(position_) + 1 == shown_.Pile(target_).size();
  return {Owner()->mapToGlobal(QPoint(position_ * Pile_Step, 0)),
          QSize(on_top ? Card_Width : Pile_Step, Card_Height)};
}

QAccessible::State PileCardAccessible::state() const {
  QAccessible::State s;
  s.readOnly = true;
  // Also true once the widget is gone, so the lines below never reach a null owner.
  s.invisible = Owner() == nullptr || !Owner()->isVisible();
  s.focusable = !s.invisible;
  s.focused = !s.invisible && Owner()->hasFocus() && cursor_() == position_;
  return s;
}
