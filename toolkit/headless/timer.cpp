/*
 * Keeps a timer listed in its session while it lives, and passes the test's ticks on while it
 * runs.
 */
#include "timer.h"

#include <algorithm>

namespace toolkit::headless {

HeadlessTimerDriver::HeadlessTimerDriver(EventSink& timer, test_seam::Session& session)
    : timer_(timer), session_(session) {
  session_.Timers().push_back(this);
}

HeadlessTimerDriver::~HeadlessTimerDriver() {
  std::erase(session_.Timers(), this);
}

bool HeadlessTimerDriver::Start(int interval_ms) {
  // A refusal returns before any state changes, so `starts` leaves it out.
  if (session_.TakeTimerRefusal()) return false;
  state_.running = true;
  state_.interval_ms = interval_ms;
  ++state_.starts;
  return true;
}

bool HeadlessTimerDriver::Tick() {
  if (!state_.running) return false;
  // A handler that stops the timer still yields true.
  DispatchEvent(timer_, PlatformEvent::Timer);
  return true;
}

}  // namespace toolkit::headless
