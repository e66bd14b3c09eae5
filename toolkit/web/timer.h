// The browser timer: an interval of the page's, whose ticks reach the program through the event
// loop. It keeps nothing of the form it was made on.
#pragma once

#include "toolkit/drivers.h"

namespace toolkit::web {

class WebTimerDriver final : public TimerDriver {
 public:
  explicit WebTimerDriver(EventSink& timer);
  ~WebTimerDriver() override;
  WebTimerDriver(const WebTimerDriver&) = delete;
  WebTimerDriver& operator=(const WebTimerDriver&) = delete;

  void SetName(std::string_view /*name*/) override {}
  bool Start(int interval_ms) override;
  void Stop() override;

 private:
  int id_;
  int handle_ = 0;  // the page's interval; 0 while stopped
};

}  // namespace toolkit::web
