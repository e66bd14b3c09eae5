#include "timer.h"

#include "event_loop.h"
#include "page_calls.h"
#include "timer_start.h"

namespace toolkit::web {

WebTimerDriver::WebTimerDriver(EventSink& timer) : id_(EventLoop::Page().Register(&timer)) {}

WebTimerDriver::~WebTimerDriver() {
  Stop();
  EventLoop::Page().Unregister(id_);
}

bool WebTimerDriver::Start(int interval_ms) {
  Stop();
  handle_ = StartTimer(id_, interval_ms);
  return handle_ != 0;
}

void WebTimerDriver::Stop() {
  if (handle_ == 0) return;
  // Also drops a tick of this timer that is queued and not yet delivered.
  zorbel_timer_stop(handle_, id_);
  handle_ = 0;
}

}  // namespace toolkit::web
