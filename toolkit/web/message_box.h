// The browser's message and error boxes: modal <dialog>s over the owner's frame.
#pragma once

#include "event_loop.h"
#include "toolkit/drivers.h"

namespace toolkit::web {

class WebMessageBoxDriver final : public MessageBoxDriver {
 public:
  explicit WebMessageBoxDriver(EventLoop& loop) : loop_(loop) {}
  void ShowMessage(FormDriver* owner, std::string_view caption, std::string_view text) override;
  ErrorChoice ShowError(FormDriver* owner, std::string_view caption, std::string_view text,
                        bool can_end) override;

 private:
  EventLoop& loop_;
};

}  // namespace toolkit::web
