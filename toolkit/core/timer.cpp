#include "toolkit/timer.h"

#include <limits>

#include "described_values.h"
#include "toolkit/drivers.h"
#include "toolkit/exceptions.h"
#include "toolkit/form.h"

namespace toolkit {

TTimer::TTimer(TForm& owner) : driver_(ApplicationDriverOf(owner).NewTimerDriver(*this)) {}

TTimer::~TTimer() {
  driver_->Stop();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  UpdateTimer();
}

void TTimer::SetInterval(int interval_ms) {
  if (interval_ms == interval_) return;
  interval_ = interval_ms;
  UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  on_timer_ = std::move(handler);
  UpdateTimer();
}

void TTimer::Loaded() {
  TComponent::Loaded();
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  // A timer being read has never run; it starts, if at all, once it is read.
  if (Loading()) return;
  driver_->Stop();
  // A timer with nobody to tell ticks for nothing, so it takes no platform timer.
  if (!enabled_ || interval_ <= 0 || !on_timer_) return;
  if (!driver_->Start(interval_)) {
    // Stay disabled, so that enabling again tries again and reports again.
    enabled_ = false;
    throw EOutOfResources("No timers available");
  }
}

void TTimer::HandlePlatformEvent(PlatformEvent event) {
  if (event == PlatformEvent::Timer && enabled_ && on_timer_) on_timer_(this);
}

void TTimer::ReadProperty(const DescribedProperty& p, const HandlerLookup& handlers) {
  if (p.name == "Enabled") {
    SetEnabled(BooleanValue(p));
  } else if (p.name == "Interval") {
    SetInterval(static_cast<int>(IntegerValue(p, 0, std::numeric_limits<std::int32_t>::max())));
  } else if (p.name == "OnTimer") {
    SetOnTimer(handlers.Handler(p));
  } else {
    TComponent::ReadProperty(p, handlers);
  }
}

}  // namespace toolkit
