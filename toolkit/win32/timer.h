// The Win32 timer driver: a SetTimer timer of the application's timer window, a message-only
// window that keeps the table of running timers. A timer keeps nothing of the form it was made
// on, so it outlives that form and goes on ticking, as a Qt timer does.
#pragma once

#include <optional>
#include <vector>

#include "system_library.h"
#include "toolkit/drivers.h"
#include "win32_api.h"

namespace toolkit::win32 {

class Win32TimerDriver;

// The window that every timer of an application ticks on, and the table of the timers running on
// it. The application driver owns it from Initialize to its end, so a timer needs no form and
// reaches for nothing once the application has gone.
class TimerWindow {
 public:
  // Raises EOutOfResources, with the system's reason, when the system gives no window.
  TimerWindow();
  ~TimerWindow();
  TimerWindow(const TimerWindow&) = delete;
  TimerWindow& operator=(const TimerWindow&) = delete;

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
  // A WM_TIMER: only an id of the table reaches a timer (timer.cpp).
  void Tick(UINT_PTR id) const;

  HWND window_ = nullptr;
  std::vector<Running> running_;
  UINT_PTR last_id_ = 0;
};

// Below this interval the default clock tick stretches a timer by a third or more.
inline constexpr int kFineResolutionBelowMs = 50;

// The system timer's finer resolution, asked for while a quick timer runs. A stock Windows
// delivers WM_TIMER only on its clock tick, 15.625 ms by default, so a timer ticks on the first
// clock tick after its interval: 20 ms become 31.25 ms. At 1 ms the tick is met within a
// millisecond. The finer clock costs power, so it is held only while such a timer runs.
//
// One hold on the finer resolution (timeBeginPeriod); the system counts the holds of the
// process and goes back to its own tick when the last is released. winmm.dll, which makes the
// calls, is loaded at the first hold and kept until this goes, so that a timer started again
// does not load it again; where it cannot be had, or the period is refused, the timer runs on the
// coarse tick.
class FineTimerResolution {
 public:
  FineTimerResolution() = default;
  ~FineTimerResolution() { Release(); }
  FineTimerResolution(const FineTimerResolution&) = delete;
  FineTimerResolution& operator=(const FineTimerResolution&) = delete;

  void Hold();
  void Release();

 private:
  std::optional<SystemLibrary> winmm_;  // from the first hold on
  UINT(WINAPI* begin_period_)(UINT) = nullptr;
  UINT(WINAPI* end_period_)(UINT) = nullptr;
  bool held_ = false;
};

class Win32TimerDriver final : public TimerDriver {
 public:
  // `window` is the application's: empty before Initialize, when there is no timer to have.
  Win32TimerDriver(EventSink& timer, std::optional<TimerWindow>& window)
      : timer_(timer), window_(window) {}
  ~Win32TimerDriver() override;
  Win32TimerDriver(const Win32TimerDriver&) = delete;
  Win32TimerDriver& operator=(const Win32TimerDriver&) = delete;

  bool Start(int interval_ms) override;
  void Stop() override;

  // The timer window got a WM_TIMER of this timer's run.
  void Ticked() { DispatchEvent(timer_, PlatformEvent::Timer); }

 private:
  EventSink& timer_;
  std::optional<TimerWindow>& window_;
  FineTimerResolution resolution_;  // held while a quick interval runs
};

}  // namespace toolkit::win32
