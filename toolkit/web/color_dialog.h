// The browser colour chooser: the page's own modal chooser (page/chooser/), over its
// owner's frame while that frame exists, free-standing after.
#pragma once

#include "toolkit/drivers.h"

namespace toolkit::web {

class WebColorDialogDriver final : public ColorDialogDriver {
 public:
  explicit WebColorDialogDriver(int owner) : owner_(owner) {}
  std::optional<ColorDialogAnswer> Execute(const ColorDialogRequest& request) override;

 private:
  int owner_;  // the form's id; the page looks it up at each opening
};

}  // namespace toolkit::web
