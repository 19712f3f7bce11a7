// Gives a widget of our own an accessible interface of our own, through Qt's factory hook.
#include "window/accessible/accessible_source.h"

#include <QAccessible>
#include <QWidget>

namespace {

QAccessibleInterface* Source_Factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  for (QObject* child : widget->children()) {
    if (const auto* source = dynamic_cast<const AccessibleSource*>(child)) {
      return source->Make_Interface(*widget);
    }
  }
  return nullptr;
}

}  // namespace

AccessibleSource::AccessibleSource(QWidget& widget, Maker maker)
    : QObject(&widget), maker_(std::move(maker)) {
  static const bool installed = [] {
    QAccessible::installFactory(Source_Factory);
    return true;
  }();
  (void)installed;
  // Qt may have made a plain interface for the widget already (enabling or naming a widget
  // makes one) and would keep answering with it; dropping it sends the next look-up here.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}
