// The browser's application driver: the page is the windowing system and its event loop the
// program's.
#pragma once

#include "event_loop.h"
#include "toolkit/drivers.h"

namespace toolkit::web {

class WebApplicationDriver final : public ApplicationDriver {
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
  // Every element, timer and dialog of the program is an id of this loop; it goes after them,
  // since the core destroys every component first.
  EventLoop loop_;
};

}  // namespace toolkit::web
