#include "timer.h"

#include "timer_call.h"

namespace toolkit::qt {

QtTimerDriver::QtTimerDriver(EventSink& timer) {
  timer_.setTimerType(Qt::PreciseTimer);
  // The lambda holds `timer` by reference until `timer_` is destroyed, so the sink must outlive
  // this driver.
  QObject::connect(&timer_, &QTimer::timeout,
                   [&timer] { DispatchEvent(timer, PlatformEvent::Timer); });
}

bool QtTimerDriver::Start(int interval_ms) {
  // Starting a running timer again restarts it with the new interval.
  platform_call::StartTimer(timer_, interval_ms);
  // Qt refuses a timer, with only a warning, when the thread cannot run one. The refused timer
  // gets id 0, which isActive() counts as running, so the id is what tells.
  return timer_.timerId() > 0;
}

void QtTimerDriver::Stop() {
  timer_.stop();
}

}  // namespace toolkit::qt
