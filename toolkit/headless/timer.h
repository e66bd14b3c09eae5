// The headless timer: runs or not, and ticks only when the test seam says so. Like the real
// widget sets' timers it keeps nothing of the form it was made on.
#pragma once

#include <string>

#include "test_seam/test_seam.h"
#include "toolkit/drivers.h"

namespace toolkit::headless {

class HeadlessTimerDriver final : public TimerDriver {
 public:
  HeadlessTimerDriver(EventSink& timer, test_seam::Session& session);
  ~HeadlessTimerDriver() override;
  HeadlessTimerDriver(const HeadlessTimerDriver&) = delete;
  HeadlessTimerDriver& operator=(const HeadlessTimerDriver&) = delete;

  bool Start(int interval_ms) override;
  void Stop() override { state_.running = false; }

  // The name the test gave it through the seam.
  void SetName(std::string_view name) { name_ = name; }
  const std::string& Name() const { return name_; }
  const test_seam::TimerState& State() const { return state_; }
  // A tick of a running timer; false when it is not running.
  bool Tick();

 private:
  EventSink& timer_;
  test_seam::Session& session_;
  std::string name_;
  test_seam::TimerState state_;
};

}  // namespace toolkit::headless
