// The prompt line for assistive technology: a status bar whose changes, and the table's other
// news, are spoken as they happen.
#include "window/access/status_line.h"

#include <QLabel>

#include "window/access/accessible_source.h"

namespace {

// A screen reader reads news a moment after it is told; older news is let go.
constexpr std::size_t News_Kept = 16;

}  // namespace

StatusLine::StatusLine(QLabel& label) : label_(label) {
  new AccessibleSource(label_, [](QWidget& widget) -> QAccessibleInterface* {
    return new StatusLineAccessible(widget);
  });
}

StatusLine::~StatusLine() {
  for (QAccessible::Id id : news_) QAccessible::deleteAccessibleInterface(id);
}

void StatusLine::Announce(const QString& text) {
  if (text.isEmpty()) return;
  auto* news = new NewsAccessible(label_, text);
  news_.push_back(QAccessible::registerAccessibleInterface(news));
  QAccessibleEvent shown(news, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  if (news_.size() > News_Kept) {
    QAccessible::deleteAccessibleInterface(news_.front());
    news_.pop_front();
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

NewsAccessible::NewsAccessible(QWidget& label, QString text)
    : ItemAccessible(label), text_(std::move(text)) {}

QString NewsAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? text_ : QString();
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
