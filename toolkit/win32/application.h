// The Win32 application driver: the window class, the window timers tick on, the resources of
// the executable and the message loop, which hands the keys of form windows to the dialog
// manager.
#pragma once

#include <optional>

#include "timer.h"
#include "toolkit/drivers.h"
#include "win32_api.h"

namespace toolkit::win32 {

// Hands a message to its window, keys of a form through the dialog manager.
void RouteMessage(MSG& message);

class Win32ApplicationDriver final : public ApplicationDriver {
 public:
  void Initialize() override;
  std::string ExecutableName() const override;
  std::optional<std::string> FindFormResource(std::string_view class_name) const override;
  void Run() override;
  void Terminate() override;

  // The drivers made on this application (drivers.cpp).
  std::unique_ptr<MessageBoxDriver> NewMessageBoxDriver() override;
  std::unique_ptr<FormDriver> NewFormDriver(EventSink& form) override;
  std::unique_ptr<ButtonDriver> NewButtonDriver(EventSink& button, FormDriver& parent) override;
  std::unique_ptr<TimerDriver> NewTimerDriver(EventSink& timer) override;
  std::unique_ptr<CanvasDriver> NewCanvasDriver(FormDriver& form) override;
  std::unique_ptr<ColorDialogDriver> NewColorDialogDriver(FormDriver& owner) override;

 private:
  bool terminating_ = false;
  // From Initialize on; it goes after every form and timer, which the core destroys first.
  std::optional<TimerWindow> timer_window_;
};

}  // namespace toolkit::win32
