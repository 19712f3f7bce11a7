// Whether a modal window stands between the user and a widget.
#include "platform/modal_window.h"

#include <QApplication>
#include <QWidget>

bool Below_Modal_Window(const QWidget& widget) {
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr) return false;
  for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
    if (w->window() == modal) return false;
  }
  return true;
}

bool Widget_Takes_Presses(const QWidget& widget) {
  return widget.isEnabled() && !Below_Modal_Window(widget);
}
