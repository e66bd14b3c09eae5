// The headless application driver: nothing happens but what the test does through the seam, so
// the loops have nothing to wait for and return at once.
#pragma once

#include "toolkit/drivers.h"

namespace toolkit::headless {

class HeadlessApplicationDriver final : public ApplicationDriver {
 public:
  void Initialize() override;
  std::string ExecutableName() const override { return "headless"; }
  std::optional<std::string> FindFormResource(std::string_view class_name) const override;
  void Run() override {}
  void Terminate() override {}
};

}  // namespace toolkit::headless
