// The headless application driver: a loop over the events the test posted.
#pragma once

#include "toolkit/drivers.h"

namespace toolkit::headless {

class HeadlessApplicationDriver final : public ApplicationDriver {
 public:
  void Initialize() override {}
  std::string ExecutableName() const override { return "headless"; }
  std::optional<std::string> FindFormResource(std::string_view class_name) const override;
  void Run() override;
  void Terminate() override { terminated_ = true; }
  void ProcessMessages() override;
  void HandleMessage() override;

 private:
  // Delivers the next posted event; false when none is waiting.
  bool DeliverOne();

  bool terminated_ = false;
};

}  // namespace toolkit::headless
