// The prompt line for assistive technology: a status bar whose changes, and the table's other
// news, are spoken as they happen (the bridge to AT-SPI screen readers).
#include "window/accessible/status_line.h"

#include <QLabel>
#include <algorithm>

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
    : ItemAccessible(label), shown_(shown), news_(std::move(news)) {
  if (news_.cell < 0) return;
  cells_.push_back({news_.cell, shown.Cell(news_.cell)});
  for (int cell : news_.more_cells) cells_.push_back({cell, shown.Cell(cell)});
}

// Kept news about cards names them only while the table shows them as told (on their cells, or
// in a pile once taken): once one has turned back, or its place has changed, the news is read as
// its cells now read, or the kept news would be a memory of every card once turned that no one
// looking at the table has.
QString NewsAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  const auto still = [this](const Told& told) { return Still_Shown(told); };
  if (std::all_of(cells_.begin(), cells_.end(), still)) return news_.text;
  QString cells;
  for (const Told& told : cells_) {
    if (!cells.isEmpty()) cells += QStringLiteral(", ");
    cells += QString::fromStdString(Cell_Name(shown_, told.cell));
  }
  return cells;
}

bool NewsAccessible::Still_Shown(const Told& told) const {
  if (shown_.Cell(told.cell) == told.shown) return true;
  if (told.shown.kind != Shown::Kind::Face) return false;
  for (int target = 0; target < 2; ++target) {
    for (const Shown& taken : shown_.Pile(target)) {
      if (taken == told.shown) return true;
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
