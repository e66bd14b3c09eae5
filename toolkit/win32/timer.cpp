// Timers tick as WM_TIMER messages of the timer window, which hands each to the driver its table
// names; they are delivered by whichever message loop runs, a modal dialog's too.
//
// A WM_TIMER is only a message: anyone may post one to the timer window, with any id, and
// KillTimer leaves a WM_TIMER already posted in the queue. So an id leads to a timer only
// through the table of running timers, and each start takes a new id: a message for an id the
// table does not hold, a made-up one or that of a stopped or restarted timer, is dropped.
#include "timer.h"

#include <algorithm>

#include "system_error.h"
#include "timer_call.h"
#include "toolkit/exceptions.h"

#include <mmsystem.h>  // after windows.h, whose types it uses

namespace toolkit::win32 {

namespace {

constexpr wchar_t kTimerWindowClass[] = L"ToolkitTimerWindow";
constexpr UINT kFinestMs = 1;

}  // namespace

LRESULT CALLBACK TimerWindow::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER) {
    // Null before the window is set up and once it goes.
    if (const auto* timers =
            reinterpret_cast<TimerWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
      timers->Tick(wparam);
    }
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

TimerWindow::TimerWindow() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  if (!GetClassInfoExW(instance, kTimerWindowClass, &window_class)) {
    window_class.lpfnWndProc = Procedure;
    window_class.hInstance = instance;
    window_class.lpszClassName = kTimerWindowClass;
    if (RegisterClassExW(&window_class) == 0) {
      throw EOutOfResources(WithSystemReason("Cannot register the window class of timers"));
    }
  }
  window_ = CreateWindowExW(0, kTimerWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            instance, nullptr);
  if (window_ == nullptr) {
    throw EOutOfResources(WithSystemReason("Cannot create the window that timers tick on"));
  }
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TimerWindow::~TimerWindow() {
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  // Its timers go with it.
  DestroyWindow(window_);
}

bool TimerWindow::Start(Win32TimerDriver& timer, UINT interval_ms) {
  Stop(timer);
  const UINT_PTR id = ++last_id_;
  if (platform_call::SetTimer(window_, id, interval_ms) == 0) return false;
  running_.push_back({id, &timer});
  return true;
}

void TimerWindow::Stop(const Win32TimerDriver& timer) {
  const auto found = std::find_if(running_.begin(), running_.end(),
                                  [&](const Running& r) { return r.timer == &timer; });
  if (found == running_.end()) return;
  KillTimer(window_, found->id);
  running_.erase(found);
}

void TimerWindow::Tick(UINT_PTR id) const {
  const auto found =
      std::find_if(running_.begin(), running_.end(), [&](const Running& r) { return r.id == id; });
  // The handler may stop or destroy timers, which changes the table: nothing of it is kept.
  if (found != running_.end()) found->timer->Ticked();
}

void FineTimerResolution::Hold() {
  if (held_) return;
  if (!winmm_) {
    winmm_.emplace(L"winmm.dll");
    begin_period_ = winmm_->Find<decltype(timeBeginPeriod)>("timeBeginPeriod");
    end_period_ = winmm_->Find<decltype(timeEndPeriod)>("timeEndPeriod");
  }
  // A period is refused only where the system does not offer it.
  held_ = begin_period_ != nullptr && end_period_ != nullptr &&
          begin_period_(kFinestMs) == TIMERR_NOERROR;
}

void FineTimerResolution::Release() {
  if (held_) end_period_(kFinestMs);
  held_ = false;
}

Win32TimerDriver::~Win32TimerDriver() {
  // Out of the timer window's table: no WM_TIMER reaches this driver once it has gone.
  Stop();
}

bool Win32TimerDriver::Start(int interval_ms) {
  // Before the application has started there is no timer to have. Starting a running timer
  // again restarts it with the new interval.
  if (!window_ || !window_->Start(*this, static_cast<UINT>(interval_ms))) {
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
  if (window_) window_->Stop(*this);
  resolution_.Release();
}

}  // namespace toolkit::win32
