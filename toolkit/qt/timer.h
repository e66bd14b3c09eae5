// The Qt timer driver: a precise QTimer, so that ticks keep their interval.
#pragma once

#include <QTimer>

#include "toolkit/drivers.h"

namespace toolkit::qt {

class QtTimerDriver final : public TimerDriver {
 public:
  explicit QtTimerDriver(EventSink& timer);

  bool Start(int interval_ms) override;
  void Stop() override;

 private:
  QTimer timer_;
};

}  // namespace toolkit::qt
