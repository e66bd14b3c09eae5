#include "timer_start.h"

#include <QTimer>

#include "timer_call.h"

namespace toolkit::qt {

bool StartTimer(QTimer& timer, int interval_ms) {
  platform_call::StartTimer(timer, interval_ms);
  // Qt refuses a timer, with only a warning, when the thread cannot run one. The refused timer
  // gets id 0, which isActive() counts as running, so the id is what tells.
  return timer.timerId() > 0;
}

}  // namespace toolkit::qt
