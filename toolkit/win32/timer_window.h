// The message-only window that every timer of the program ticks on, and the table of the timers
// running on it. The application driver owns it from Initialize to its end, so a timer needs no
// form, goes on ticking when the form it was made on has gone (as a Qt timer does), and reaches
// for nothing once the application has gone.
#pragma once

#include <vector>

#include "win32_api.h"

namespace toolkit::win32 {

class Win32TimerDriver;

class TimerWindow {
 public:
  // Raises EOutOfResources, with the system's reason, when the system gives no window.
  TimerWindow();
  ~TimerWindow();
  TimerWindow(const TimerWindow&) = delete;
  TimerWindow& operator=(const TimerWindow&) = delete;

  // The timer window of this thread's application, or null when there is none.
  static TimerWindow* OfThisThread();

  // Starts `timer` ticking every `interval_ms`, in place of any run it had; false when the system
  // refused it.
  bool Start(Win32TimerDriver& timer, UINT interval_ms);
  void Stop(const Win32TimerDriver& timer);

 private:
  struct Running {
    UINT_PTR id;
    Win32TimerDriver* timer;
  };

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  // A WM_TIMER: only an id of the table reaches a timer (timer_window.cpp).
  void Tick(UINT_PTR id) const;

  HWND window_ = nullptr;
  std::vector<Running> running_;
  UINT_PTR last_id_ = 0;
};

}  // namespace toolkit::win32
