// A WM_TIMER is only a message: anyone may post one to the timer window, with any id, and
// KillTimer leaves a WM_TIMER already posted in the queue. So an id leads to a timer only
// through the table of running timers, and each start takes a new id: a message for an id the
// table does not hold, a made-up one or that of a stopped or restarted timer, is dropped.
#include "timer_window.h"

#include <algorithm>

#include "system_error.h"
#include "timer.h"
#include "timer_start.h"
#include "toolkit/exceptions.h"

namespace toolkit::win32 {

namespace {

constexpr wchar_t kTimerWindowClass[] = L"ToolkitTimerWindow";

// The application's, on its thread: timers are started and stopped only there.
thread_local TimerWindow* this_threads_window = nullptr;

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
  if (this_threads_window != nullptr) {
    throw EInvalidOperation("This thread's application has its timer window already");
  }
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
  this_threads_window = this;
}

TimerWindow::~TimerWindow() {
  this_threads_window = nullptr;
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  // Its timers go with it.
  DestroyWindow(window_);
}

TimerWindow* TimerWindow::OfThisThread() {
  return this_threads_window;
}

bool TimerWindow::Start(Win32TimerDriver& timer, UINT interval_ms) {
  Stop(timer);
  const UINT_PTR id = ++last_id_;
  if (!StartTimer(window_, id, interval_ms)) return false;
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

}  // namespace toolkit::win32
