// The headless application driver: nothing happens but what the test does through the seam, so
// the loops have nothing to wait for and return at once. Its drivers record into the session it
// was made on (test_seam.h).
#pragma once

#include <memory>

#include "test_seam/test_seam.h"
#include "toolkit/drivers.h"

namespace toolkit::headless {

using test_seam::Script;
using test_seam::Session;

class HeadlessApplicationDriver final : public ApplicationDriver {
 public:
  // On a session of its own, which no test reads.
  HeadlessApplicationDriver()
      : own_session_(std::make_unique<Session>()), session_(*own_session_) {}
  explicit HeadlessApplicationDriver(Session& session) : session_(session) {}

  void Initialize() override;
  std::string ExecutableName() const override { return "headless"; }
  std::optional<std::string> FindFormResource(std::string_view class_name) const override;
  void Run() override {}
  void Terminate() override {}

  // The drivers made on this application (drivers.cpp).
  std::unique_ptr<MessageBoxDriver> NewMessageBoxDriver() override;
  std::unique_ptr<FormDriver> NewFormDriver(EventSink& form) override;
  std::unique_ptr<ButtonDriver> NewButtonDriver(EventSink& button, FormDriver& parent) override;
  std::unique_ptr<TimerDriver> NewTimerDriver(EventSink& timer) override;
  std::unique_ptr<CanvasDriver> NewCanvasDriver(FormDriver& form) override;
  std::unique_ptr<ColorDialogDriver> NewColorDialogDriver(FormDriver& owner) override;

 private:
  std::unique_ptr<Session> own_session_;
  Session& session_;
};

}  // namespace toolkit::headless
