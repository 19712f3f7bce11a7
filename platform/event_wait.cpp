// One wait in the event loop, shared by the pauses and the wait for the first exposure.
#include "platform/event_wait.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>

void Wait_In_Event_Loop(QDeadlineTimer deadline, QEventLoop::ProcessEventsFlags flags,
                        const std::function<bool()>& done) {
  // The timer only wakes the loop at the deadline; the wait sleeps until it or some event comes.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  do {
    if (done && done()) return;
    // Armed afresh each time round, so a wake-up a fraction early never leaves the wait unarmed.
    wake.start(std::chrono::milliseconds(deadline.remainingTime()));
    QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
  } while (!deadline.hasExpired());
}
