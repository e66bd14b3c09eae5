/*
 * Passes the interval straight to QTimer::start, which restarts an active timer.
 */
#include "timer_call.h"

#include <QTimer>

namespace toolkit::qt::platform_call {

void StartTimer(QTimer& timer, int interval_ms) {
  timer.start(interval_ms);
}

}  // namespace toolkit::qt::platform_call
