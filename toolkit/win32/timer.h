// The Win32 timer driver: a SetTimer timer of the owner form's window with an id of its own; the
// form hands the timer's WM_TIMER back to this driver by that id. It keeps the window, not the
// form's driver, so that it may outlive the form: its timer then went with the window.
#pragma once

#include "form.h"
#include "toolkit/drivers.h"

namespace toolkit::win32 {

class Win32TimerDriver final : public TimerDriver {
 public:
  Win32TimerDriver(EventSink& timer, Win32FormDriver& owner);
  ~Win32TimerDriver() override;
  Win32TimerDriver(const Win32TimerDriver&) = delete;
  Win32TimerDriver& operator=(const Win32TimerDriver&) = delete;

  // A Windows timer has no name to carry.
  void SetName(std::string_view /*name*/) override {}
  bool Start(int interval_ms) override;
  void Stop() override;

  // The form's window got this timer's WM_TIMER.
  void Ticked() { DispatchEvent(timer_, PlatformEvent::Timer); }

 private:
  EventSink& timer_;
  HWND window_;
  UINT_PTR id_;
};

}  // namespace toolkit::win32
