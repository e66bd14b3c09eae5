// The Win32 colour chooser driver: the system's ChooseColorW over the owner form.
#pragma once

#include "toolkit/drivers.h"
#include "toolkit/win32/form.h"

namespace toolkit::win32 {

class Win32ColorDialogDriver final : public ColorDialogDriver {
 public:
  explicit Win32ColorDialogDriver(Win32FormDriver& owner) : owner_(owner) {}

  std::optional<ColorDialogAnswer> Execute(const ColorDialogRequest& request) override;

 private:
  Win32FormDriver& owner_;
};

}  // namespace toolkit::win32
