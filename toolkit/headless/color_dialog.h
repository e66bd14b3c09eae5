// The headless colour chooser: records what it was asked and answers from the script.
#pragma once

#include "toolkit/drivers.h"

namespace toolkit::headless {

class HeadlessColorDialogDriver final : public ColorDialogDriver {
 public:
  std::optional<ColorDialogAnswer> Execute(const ColorDialogRequest& request) override;
};

}  // namespace toolkit::headless
