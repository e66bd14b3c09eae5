// The Qt colour chooser driver.
#pragma once

#include "toolkit/drivers.h"
#include "toolkit/qt/form.h"

namespace toolkit::qt {

class QtColorDialogDriver final : public ColorDialogDriver {
 public:
  explicit QtColorDialogDriver(QtFormDriver& owner) : owner_(owner) {}

  std::optional<ColorDialogAnswer> Execute(const ColorDialogRequest& request) override;

 private:
  QtFormDriver& owner_;
};

}  // namespace toolkit::qt
