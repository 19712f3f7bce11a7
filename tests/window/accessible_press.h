// A screen reader's press on a button, as Qt's accessibility bridge hands it over, made whole
// without waiting: Qt animates the press and clicks on a timer tick 100 ms later.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QTimerEvent>

// Qt's accessible press: the button goes down and its animation begins.
inline void Begin_Accessible_Press(QAbstractButton& button) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&button);
  ASSERT_NE(iface, nullptr);
  ASSERT_NE(iface->actionInterface(), nullptr);
  iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The ticks of the button's timers delivered now: what ends the animation, with its click or
// without.
inline void Tick(QAbstractButton& button) {
  for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(&button)) {
    QTimerEvent tick(timer.timerId);
    QCoreApplication::sendEvent(&button, &tick);
  }
}

inline void Accessible_Press(QAbstractButton& button) {
  Begin_Accessible_Press(button);
  Tick(button);
}
