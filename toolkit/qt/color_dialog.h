// The Qt colour chooser driver: runs ColorChooser (color_chooser/) modally over the form,
// converting the request and the answer between the core's values and QColor.
#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "toolkit/drivers.h"

namespace toolkit::qt {

class QtColorDialogDriver final : public ColorDialogDriver {
 public:
  // Over the form's window, or free-standing when `owner` is null.
  explicit QtColorDialogDriver(QWidget* owner) : owner_(owner) {}

  // Runs the chooser modally in a nested event loop, so the program's timers go on ticking
  // behind it. Empty on cancel.
  std::optional<ColorDialogAnswer> Execute(const ColorDialogRequest& request) override;

 private:
  // The form's window, not its driver, so that the driver may outlive the form; the chooser is
  // free-standing then.
  QPointer<QWidget> owner_;
};

}  // namespace toolkit::qt
