/*
 * Models a timer without a clock: Start and Stop switch the running state, and a tick is
 * dispatched at once when the seam asks for it.
 */
#include "timer.h"

#include <algorithm>
#include <utility>

#include "session.h"

namespace toolkit::headless {

HeadlessTimerDriver::HeadlessTimerDriver(EventSink& timer) : timer_(timer) {
  TheSession().timers.push_back(this);
}

HeadlessTimerDriver::~HeadlessTimerDriver() {
  std::erase(TheSession().timers, this);
}

bool HeadlessTimerDriver::Start(int interval_ms) {
  // Reading the flag also clears it, so one start is refused. The state is left as it was: a timer
  // already running keeps running at its old interval.
  if (std::exchange(TheSession().refuse_next_timer, false)) return false;
  state_.running = true;
  state_.interval_ms = interval_ms;
  ++state_.starts;
  return true;
}

bool HeadlessTimerDriver::Tick() {
  if (!state_.running) return false;
  DispatchEvent(timer_, PlatformEvent::Timer);
  return true;
}

}  // namespace toolkit::headless
