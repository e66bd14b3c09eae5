// Timers tick as WM_TIMER messages of the owner form's window, which hands them back to their
// driver; they are delivered by whichever message loop runs, a modal dialog's too.
#include "timer.h"

#include <utility>

#include "test_seam/test_seam.h"

namespace toolkit::win32 {

namespace {
bool refuse_next_start = false;  // set only by the test seam
}  // namespace

void RefuseNextTimer() {
  refuse_next_start = true;
}

Win32TimerDriver::Win32TimerDriver(EventSink& timer, Win32FormDriver& owner)
    : timer_(timer), window_(owner.Handle()), id_(owner.AddTimer(*this)) {}

Win32TimerDriver::~Win32TimerDriver() {
  Stop();
  if (Win32FormDriver* form = FormDriverOf(window_)) form->RemoveTimer(id_);
}

bool Win32TimerDriver::Start(int interval_ms) {
  if (std::exchange(refuse_next_start, false)) {
    SetLastError(ERROR_NOT_ENOUGH_QUOTA);
    return false;
  }
  // Setting a running timer again restarts it with the new interval.
  // Once the form's window is gone there is no timer to have.
  if (FormDriverOf(window_) == nullptr) return false;
  return SetTimer(window_, id_, static_cast<UINT>(interval_ms), nullptr) != 0;
}

void Win32TimerDriver::Stop() {
  if (FormDriverOf(window_) != nullptr) KillTimer(window_, id_);
}

}  // namespace toolkit::win32
