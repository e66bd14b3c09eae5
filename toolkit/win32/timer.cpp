// Timers tick as WM_TIMER messages of the timer window, which hands each to the driver its table
// names; they are delivered by whichever message loop runs, a modal dialog's too.
#include "timer.h"

#include "timer_window.h"

namespace toolkit::win32 {

Win32TimerDriver::~Win32TimerDriver() {
  // Out of the timer window's table: no WM_TIMER reaches this driver once it has gone.
  Stop();
}

bool Win32TimerDriver::Start(int interval_ms) {
  // Before the application has started, or after it has ended, there is no timer to have.
  TimerWindow* window = TimerWindow::OfThisThread();
  // Starting a running timer again restarts it with the new interval.
  if (window == nullptr || !window->Start(*this, static_cast<UINT>(interval_ms))) {
    resolution_.Release();
    return false;
  }
  if (interval_ms < kFineResolutionBelowMs) {
    resolution_.Hold();
  } else {
    resolution_.Release();
  }
  return true;
}

void Win32TimerDriver::Stop() {
  if (TimerWindow* window = TimerWindow::OfThisThread()) window->Stop(*this);
  resolution_.Release();
}

}  // namespace toolkit::win32
