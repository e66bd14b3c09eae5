// The Win32 timer driver: a SetTimer timer of the application's timer window (timer_window.h),
// which keeps the table of running timers. It keeps nothing of the form it was made on, so it
// outlives that form and goes on ticking, as a Qt timer does.
#pragma once

#include "timer_resolution.h"
#include "toolkit/drivers.h"
#include "win32_api.h"

namespace toolkit::win32 {

class Win32TimerDriver final : public TimerDriver {
 public:
  explicit Win32TimerDriver(EventSink& timer) : timer_(timer) {}
  ~Win32TimerDriver() override;
  Win32TimerDriver(const Win32TimerDriver&) = delete;
  Win32TimerDriver& operator=(const Win32TimerDriver&) = delete;

  // A Windows timer has no name to carry.
  void SetName(std::string_view /*name*/) override {}
  bool Start(int interval_ms) override;
  void Stop() override;

  // The timer window got a WM_TIMER of this timer's run.
  void Ticked() { DispatchEvent(timer_, PlatformEvent::Timer); }

 private:
  EventSink& timer_;
  FineTimerResolution resolution_;  // held while a quick interval runs
};

}  // namespace toolkit::win32
