// TTimer: periodic ticks on the program's one thread, delivered by the event loop.
#pragma once

#include <memory>

#include "toolkit/component.h"
#include "toolkit/event_sink.h"

namespace toolkit {

class TForm;
class TimerDriver;

class TTimer : public TComponent, private EventSink {
 public:
  explicit TTimer(TForm& owner);
  ~TTimer() override;

  static constexpr std::string_view kClassName = "TTimer";
  std::string_view ClassName() const override { return kClassName; }

  bool Enabled() const { return enabled_; }
  // Enabling an enabled timer changes nothing. Raises EOutOfResources "No timers available"
  // when the platform cannot give a timer; the timer then stays disabled.
  void SetEnabled(bool enabled);

  int Interval() const { return interval_; }
  void SetInterval(int interval_ms);

  const TNotifyEvent& OnTimer() const { return on_timer_; }
  void SetOnTimer(TNotifyEvent handler);

  void ReadProperty(const DescribedProperty& property, const HandlerLookup& handlers) override;
  void Loaded() override;

 private:
  void HandlePlatformEvent(PlatformEvent event) override;
  void UpdateTimer();

  std::unique_ptr<TimerDriver> driver_;
  bool enabled_ = true;
  int interval_ = 1000;
  TNotifyEvent on_timer_;
};

}  // namespace toolkit
