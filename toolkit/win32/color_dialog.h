// The Win32 colour chooser driver: the system's ChooseColorW over the owner form. It keeps the
// form's window, not its driver, so that it may outlive the form; it is free-standing then.
#pragma once

#include "form.h"
#include "toolkit/drivers.h"

namespace toolkit::win32 {

class Win32ColorDialogDriver final : public ColorDialogDriver {
 public:
  explicit Win32ColorDialogDriver(const Win32FormDriver& owner) : owner_(owner.Handle()) {}

  std::optional<ColorDialogAnswer> Execute(const ColorDialogRequest& request) override;

 private:
  HWND owner_;
};

}  // namespace toolkit::win32
