#include "toolkit/qt/timer.h"

#include <utility>

#include "toolkit/qt/convert.h"
#include "toolkit/qt/test_seam.h"

namespace toolkit::qt {

namespace {
bool refuse_next_start = false;  // set only by the test seam
}  // namespace

void RefuseNextTimer() {
  refuse_next_start = true;
}

QtTimerDriver::QtTimerDriver(EventSink& timer) {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout,
                   [&timer] { DispatchEvent(timer, PlatformEvent::Timer); });
}

void QtTimerDriver::SetName(std::string_view name) {
  timer_.setObjectName(ToQString(name));
}

bool QtTimerDriver::Start(int interval_ms) {
  if (std::exchange(refuse_next_start, false)) return false;
  timer_.start(interval_ms);
  // Qt refuses a timer, with only a warning, when the thread cannot run one. The refused timer
  // gets id 0, which isActive() counts as running, so the id is what tells.
  return timer_.timerId() > 0;
}

void QtTimerDriver::Stop() {
  timer_.stop();
}

}  // namespace toolkit::qt
