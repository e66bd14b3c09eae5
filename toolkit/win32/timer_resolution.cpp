#include "timer_resolution.h"

#include "win32_api.h"

#include <mmsystem.h>  // after windows.h, whose types it uses

namespace toolkit::win32 {

namespace {
constexpr UINT kFinestMs = 1;
}  // namespace

void FineTimerResolution::Hold() {
  if (winmm_) return;
  winmm_.emplace(L"winmm.dll");
  auto* const begin_period = winmm_->Find<decltype(timeBeginPeriod)>("timeBeginPeriod");
  end_period_ = winmm_->Find<decltype(timeEndPeriod)>("timeEndPeriod");
  // A period is refused only where the system does not offer it.
  if (begin_period == nullptr || end_period_ == nullptr ||
      begin_period(kFinestMs) != TIMERR_NOERROR) {
    end_period_ = nullptr;
    winmm_.reset();
  }
}

void FineTimerResolution::Release() {
  if (!winmm_) return;
  end_period_(kFinestMs);
  end_period_ = nullptr;
  winmm_.reset();
}

}  // namespace toolkit::win32
