// The prompt line for assistive technology: a status bar whose changes, and the table's other
// news, are spoken as they happen (the bridge to AT-SPI screen readers).
#include "window/accessible/status_line.h"

#include <QLabel>

#include "window/accessible/accessible_source.h"
#include "window/news/card_names.h"

namespace {

// A screen reader reads news a moment after it is told; older news is let go.
constexpr std::size_t News_Kept = 16;

}  // namespace

StatusLine::StatusLine(QLabel& label, const ShownCards& shown, TableNews& news)
    : label_(label), shown_(shown) {
  new AccessibleSource(label_, [](QWidget& widget) -> QAccessibleInterface* {
    return new StatusLineAccessible(widget);
  });
  news.Carry_By([this](const News& told) { Announce(told); });
}

StatusLine::~StatusLine() {
  for (QAccessible::Id id : kept_) QAccessible::deleteAccessibleInterface(id);
}

void StatusLine::Announce(const News& news) {
  auto* shown = new NewsAccessible(label_, shown_, news);
  kept_.push_back(QAccessible::registerAccessibleInterface(shown));
  QAccessibleEvent event(shown, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
  if (kept_.size() > News_Kept) {
    QAccessible::deleteAccessibleInterface(kept_.front());
    kept_.pop_front();
  }
}

StatusLineAccessible::StatusLineAccessible(QWidget& label)
    : QAccessibleWidget(&label, QAccessible::StatusBar) {}

QString StatusLineAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) {
    if (const auto* label = qobject_cast<const QLabel*>(widget())) return label->text();
  }
  return QAccessibleWidget::text(t);
}

NewsAccessible::NewsAccessible(QWidget& label, const ShownCards& shown, News news)
    : ItemAccessible(label),
      shown_(shown),
      news_(std::move(news)),
      card_(news_.cell >= 0 ? shown.Cell(news_.cell) : Shown{}) {}

// Kept news about a card names it only while the table shows it (on its cell, or in a pile once
// taken): a card turned back is read as its cell now reads, or the kept news would be a memory of
// every card once turned that no one looking at the table has.
QString NewsAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  if (news_.cell < 0 || Card_Still_Shown()) return news_.text;
  return QString::fromStdString(Cell_Name(shown_, news_.cell));
}

bool NewsAccessible::Card_Still_Shown() const {
  if (card_.kind != Shown::Kind::Face) return true;  // it named no card
  if (shown_.Cell(news_.cell) == card_) return true;
  for (int target = 0; target < 2; ++target) {
    for (const Shown& taken : shown_.Pile(target)) {
      if (taken == card_) return true;
    }
  }
  return false;
}

QRect NewsAccessible::rect() const {
  if (Owner() == nullptr) return {};
  return {Owner()->mapToGlobal(QPoint(0, 0)), Owner()->size()};
}

QAccessible::State NewsAccessible::state() const {
  QAccessible::State s;
  s.readOnly = true;
  s.invisible = Owner() == nullptr || !Owner()->isVisible();
  return s;
}
