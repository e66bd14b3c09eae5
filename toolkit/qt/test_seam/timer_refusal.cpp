// Takes the place of the widget set's own StartTimer at link time (this file's object comes
// before the widget set's library on a test's link line), so that a test can play a platform
// with no timer left.
#include <QTimer>
#include <utility>

#include "test_seam.h"
#include "timer_start.h"

namespace toolkit::qt {

namespace {
bool refuse_next_start = false;
}  // namespace

void RefuseNextTimer() {
  refuse_next_start = true;
}

bool StartTimer(QTimer& timer, int interval_ms) {
  if (std::exchange(refuse_next_start, false)) return false;
  timer.start(interval_ms);
  return timer.timerId() > 0;
}

}  // namespace toolkit::qt
