#include "timer_resolution.h"

#include "win32_api.h"

#include <mmsystem.h>  // after windows.h, whose types it uses

namespace toolkit::win32 {

namespace {
constexpr UINT kFinestMs = 1;
}  // namespace

void FineTimerResolution::Hold() {
  // Refused only for a period the system does not offer: the timer then runs on the coarse tick.
  if (!held_) held_ = timeBeginPeriod(kFinestMs) == TIMERR_NOERROR;
}

void FineTimerResolution::Release() {
  if (held_) timeEndPeriod(kFinestMs);
  held_ = false;
}

}  // namespace toolkit::win32
