// The system timer's finer resolution, asked for while a quick timer runs. A stock Windows
// delivers WM_TIMER only on its clock tick, 15.625 ms by default, so a timer ticks on the first
// clock tick after its interval: 20 ms become 31.25 ms. At 1 ms the tick is met within a
// millisecond. The finer clock costs power, so it is held only while such a timer runs.
#pragma once

#include <optional>

#include "system_library.h"
#include "win32_api.h"

namespace toolkit::win32 {

// Below this interval the default clock tick stretches a timer by a third or more.
inline constexpr int kFineResolutionBelowMs = 50;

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

}  // namespace toolkit::win32
