// The browser colour chooser: the page's own modal chooser (page/chooser/), over its
// owner's frame while that frame exists, free-standing after.
#pragma once

#include "event_loop.h"
#include "toolkit/drivers.h"

namespace toolkit::web {

class WebColorDialogDriver final : public ColorDialogDriver {
 public:
  WebColorDialogDriver(int owner, EventLoop& loop) : owner_(owner), loop_(loop) {}
  std::optional<ColorDialogAnswer> Execute(const ColorDialogRequest& request) override;

 private:
  int owner_;  // the form's id; the page looks it up at each opening
  EventLoop& loop_;
};

}  // namespace toolkit::web
