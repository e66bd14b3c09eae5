// The headless colour chooser: records what it was asked and answers from the script.
#pragma once

#include "test_seam/test_seam.h"
#include "toolkit/drivers.h"

namespace toolkit::headless {

class HeadlessColorDialogDriver final : public ColorDialogDriver {
 public:
  explicit HeadlessColorDialogDriver(test_seam::Session& session) : session_(session) {}
  std::optional<ColorDialogAnswer> Execute(const ColorDialogRequest& request) override;

 private:
  test_seam::Session& session_;
};

}  // namespace toolkit::headless
