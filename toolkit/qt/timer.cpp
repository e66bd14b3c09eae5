#include "toolkit/qt/timer.h"

#include "toolkit/event_dispatch.h"
#include "toolkit/timer.h"

namespace toolkit::qt {

QtTimerDriver::QtTimerDriver(TTimer& timer) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setObjectName(QStringLiteral("toolkit_timer"));
  QObject::connect(&timer_, &QTimer::timeout,
                   [&timer] { DispatchEvent(timer, PlatformEvent::Timer); });
}

bool QtTimerDriver::Start(int interval_ms) {
  timer_.start(interval_ms);
  // Qt refuses a timer, with only a warning, when the thread cannot run one. The refused timer
  // gets id 0, which isActive() counts as running, so the id is what tells.
  return timer_.timerId() > 0;
}

void QtTimerDriver::Stop() { timer_.stop(); }

}  // namespace toolkit::qt
