/*
 * Turns the timeouts of a QTimer into Timer events for the core's sink.
 */
#include "timer.h"

#include "convert.h"
#include "timer_start.h"

namespace toolkit::qt {

QtTimerDriver::QtTimerDriver(EventSink& timer) {
  timer_.setTimerType(Qt::PreciseTimer);
  // The lambda holds `timer` by reference until `timer_` is destroyed, so the sink must outlive
  // this driver.
  QObject::connect(&timer_, &QTimer::timeout,
                   [&timer] { DispatchEvent(timer, PlatformEvent::Timer); });
}

void QtTimerDriver::SetName(std::string_view name) {
  timer_.setObjectName(ToQString(name));
}

bool QtTimerDriver::Start(int interval_ms) {
  return StartTimer(timer_, interval_ms);
}

void QtTimerDriver::Stop() {
  timer_.stop();
}

}  // namespace toolkit::qt
