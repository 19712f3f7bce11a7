// One wait in the event loop, shared by the pauses and the wait for the first exposure.
#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <functional>

// Handles the events that flags admit, sleeping in the event loop until one comes, until done()
// holds or the deadline has passed. done is asked before each round, so a wait whose condition
// already holds handles nothing; without one the wait handles events at least once, then goes on
// to the deadline.
void Wait_In_Event_Loop(QDeadlineTimer deadline, QEventLoop::ProcessEventsFlags flags,
                        const std::function<bool()>& done = {});
