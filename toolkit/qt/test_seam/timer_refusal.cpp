// Takes the place of the platform's call that starts a timer at link time (this file's object
// comes before the widget set's library on a test's link line), so that a test can play a
// platform with no timer left. Only the call is replaced: the widget set's own timer driver still
// reads the outcome.
#include <QTimer>
#include <utility>

#include "test_seam.h"
#include "timer_call.h"

namespace toolkit {

namespace {
bool refuse_next_start = false;
}  // namespace

void test_seam::RefuseNextTimer() {
  refuse_next_start = true;
}

void qt::platform_call::StartTimer(QTimer& timer, int interval_ms) {
  // As a refusal leaves it: stopped, with no id.
  if (std::exchange(refuse_next_start, false)) {
    timer.stop();
    return;
  }
  timer.start(interval_ms);
}

}  // namespace toolkit
