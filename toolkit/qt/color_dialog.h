// The Qt colour chooser driver: runs ColorChooser (color_chooser/) modally over the form,
// converting the request and the answer between the core's values and QColor.
#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "toolkit/drivers.h"
#include "toolkit/qt/form.h"

class QWidget;

namespace toolkit::qt {

// Runs the chooser modally over `owner` (free-standing when null) in a nested event loop, so the
// program's timers go on ticking behind it. Empty on cancel.
std::optional<ColorDialogAnswer> RunColorChooser(const ColorDialogRequest& request, QWidget* owner);

class QtColorDialogDriver final : public ColorDialogDriver {
 public:
  explicit QtColorDialogDriver(QtFormDriver& owner) : owner_(&owner.Widget()) {}

  std::optional<ColorDialogAnswer> Execute(const ColorDialogRequest& request) override;

 private:
  // The form's window, not its driver, so that the driver may outlive the form; the chooser is
  // free-standing then.
  QPointer<QWidget> owner_;
};

}  // namespace toolkit::qt
