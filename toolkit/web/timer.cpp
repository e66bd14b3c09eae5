#include "timer.h"

#include "page_calls.h"

namespace toolkit::web {

WebTimerDriver::WebTimerDriver(EventSink& timer, EventLoop& loop)
    : loop_(loop), id_(loop.Register(&timer)) {}

WebTimerDriver::~WebTimerDriver() {
  Stop();
  loop_.Unregister(id_);
}

bool WebTimerDriver::Start(int interval_ms) {
  Stop();
  // An interval below the browser's clamp would tick at the clamp; the program's own are longer.
  // setInterval gives the interval's handle, or 0 when the browser refused it.
  handle_ = zorbel_timer_start(id_, interval_ms < 1 ? 1 : interval_ms);
  return handle_ != 0;
}

void WebTimerDriver::Stop() {
  if (handle_ == 0) return;
  // Also drops a tick of this timer that is queued and not yet delivered.
  zorbel_timer_stop(handle_, id_);
  handle_ = 0;
}

}  // namespace toolkit::web
