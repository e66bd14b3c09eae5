#include "timer_resolution.h"

#include "win32_api.h"

#include <mmsystem.h>  // after windows.h, whose types it uses

namespace toolkit::win32 {

namespace {
constexpr UINT kFinestMs = 1;
}  // namespace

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

}  // namespace toolkit::win32
