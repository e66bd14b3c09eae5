// The Win32 application driver: the window class, the resources of the executable and the
// message loop, which hands the keys of form windows to the dialog manager.
#pragma once

#include "toolkit/drivers.h"

namespace toolkit::win32 {

class Win32ApplicationDriver final : public ApplicationDriver {
 public:
  void Initialize() override;
  std::string ExecutableName() const override;
  std::optional<std::string> FindFormResource(std::string_view class_name) const override;
  void Run() override;
  void Terminate() override;
  void ProcessMessages() override;
  void HandleMessage() override;

 private:
  bool terminating_ = false;
};

}  // namespace toolkit::win32
