// Timers tick as WM_TIMER messages of the timer window, which hands each straight to its driver;
// they are delivered by whichever message loop runs, a modal dialog's too.
#include "timer.h"

#include "timer_start.h"
#include "timer_window.h"

namespace toolkit::win32 {

Win32TimerDriver::~Win32TimerDriver() {
  // No WM_TIMER reaches this driver once it has gone.
  Stop();
}

bool Win32TimerDriver::Start(int interval_ms) {
  // Before the application has started, or after it has ended, there is no timer to have.
  HWND window = FindTimerWindow();
  // Setting a running timer again restarts it with the new interval.
  if (window == nullptr || !StartTimer(window, Id(), static_cast<UINT>(interval_ms))) {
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
  if (HWND window = FindTimerWindow()) KillTimer(window, Id());
  resolution_.Release();
}

}  // namespace toolkit::win32
