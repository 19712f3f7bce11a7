// The one wait in the event loop: it ends when its condition holds or its deadline passes, and
// handles the queued events meanwhile.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/event_wait.h"

namespace {

enum class Condition { None, Holds_Already, Met_By_The_Queued_Event };

struct WaitCase {
  const char* name;
  int deadline_ms;
  Condition condition;
  bool queued_event_runs;
  bool ends_early;  // well before the deadline; else not before it
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

class EventWait : public testing::TestWithParam<WaitCase> {};

TEST_P(EventWait, EndsOnItsConditionOrItsDeadline) {
  const WaitCase& c = GetParam();
  bool ran = false;
  QMetaObject::invokeMethod(
      qApp, [&] { ran = true; }, Qt::QueuedConnection);
  std::function<bool()> done;
  if (c.condition == Condition::Holds_Already) done = [] { return true; };
  if (c.condition == Condition::Met_By_The_Queued_Event) done = [&] { return ran; };
  QElapsedTimer clock;
  clock.start();
  Wait_In_Event_Loop(QDeadlineTimer(c.deadline_ms, Qt::PreciseTimer), QEventLoop::AllEvents, done);
  const qint64 took = clock.elapsed();
  EXPECT_EQ(ran, c.queued_event_runs);
  if (c.ends_early) {
    EXPECT_LT(took, c.deadline_ms / 2);
  } else if (c.deadline_ms > 0) {
    EXPECT_GE(took, c.deadline_ms);
  }
  QCoreApplication::processEvents();  // a call left queued runs before the next case
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventWait,
    testing::Values(WaitCase{"a condition that holds already handles nothing", 5000,
                             Condition::Holds_Already, false, true},
                    WaitCase{"a condition met by a queued event ends the wait", 5000,
                             Condition::Met_By_The_Queued_Event, true, true},
                    WaitCase{"without a condition the wait runs to its deadline", 20,
                             Condition::None, true, false},
                    WaitCase{"without a condition a passed deadline still handles the queue once",
                             0, Condition::None, true, false}));

}  // namespace
