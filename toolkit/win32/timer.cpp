// Timers tick as WM_TIMER messages of the owner form's window, which hands them to the core; they
// are delivered by whichever message loop runs, a modal dialog's too.
#include "toolkit/win32/timer.h"

namespace toolkit::win32 {

Win32TimerDriver::Win32TimerDriver(TTimer& timer, Win32FormDriver& owner)
    : owner_(owner), id_(owner.AddTimer(timer)) {}

Win32TimerDriver::~Win32TimerDriver() {
  Stop();
  owner_.RemoveTimer(id_);
}

bool Win32TimerDriver::Start(int interval_ms) {
  // Setting a running timer again restarts it with the new interval.
  return SetTimer(owner_.Handle(), id_, static_cast<UINT>(interval_ms), nullptr) != 0;
}

void Win32TimerDriver::Stop() {
  KillTimer(owner_.Handle(), id_);
}

}  // namespace toolkit::win32
