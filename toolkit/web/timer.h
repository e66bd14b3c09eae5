// The browser timer: an interval of the page's, whose ticks reach the program through the
// application's event loop. It keeps nothing of the form it was made on.
#pragma once

#include "event_loop.h"
#include "toolkit/drivers.h"

namespace toolkit::web {

class WebTimerDriver final : public TimerDriver {
 public:
  WebTimerDriver(EventSink& timer, EventLoop& loop);
  ~WebTimerDriver() override;
  WebTimerDriver(const WebTimerDriver&) = delete;
  WebTimerDriver& operator=(const WebTimerDriver&) = delete;

  bool Start(int interval_ms) override;
  void Stop() override;

 private:
  EventLoop& loop_;
  int id_;
  int handle_ = 0;  // the page's interval; 0 while stopped
};

}  // namespace toolkit::web
