// Gives a widget of our own an accessible interface of our own, through Qt's factory hook.
#pragma once

#include <QObject>
#include <functional>

class QAccessibleInterface;
class QWidget;

// A child of the widget it speaks for: when Qt first asks for that widget's accessible
// interface, the installed factory finds this child and lets it make the interface.
class AccessibleSource : public QObject {
 public:
  using Maker = std::function<QAccessibleInterface*(QWidget& widget)>;

  // Installs the factory once for the whole program.
  AccessibleSource(QWidget& widget, Maker maker);

  QAccessibleInterface* Make_Interface(QWidget& widget) const { return maker_(widget); }

 private:
  Maker maker_;
};
