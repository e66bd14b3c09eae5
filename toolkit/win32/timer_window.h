// The message-only window that every timer of the program ticks on. The application driver owns
// it from Initialize to its end; a timer finds it again at each start and stop, so a timer needs
// no form, goes on ticking when the form it was made on has gone (as a Qt timer does), and
// reaches for nothing once the application has gone.
#pragma once

#include "win32_api.h"

namespace toolkit::win32 {

class TimerWindow {
 public:
  // Raises EOutOfResources when the system gives no window.
  TimerWindow();
  ~TimerWindow();
  TimerWindow(const TimerWindow&) = delete;
  TimerWindow& operator=(const TimerWindow&) = delete;

 private:
  HWND window_ = nullptr;
};

// The timer window of this thread's application, or null when there is none.
HWND FindTimerWindow();

}  // namespace toolkit::win32
