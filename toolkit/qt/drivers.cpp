// Makes the Qt widget set's driver objects: the one place where the core's requests become Qt
// objects.
#include "toolkit/drivers.h"

#include "application.h"
#include "button.h"
#include "canvas.h"
#include "color_dialog.h"
#include "form.h"
#include "message_box.h"
#include "timer.h"

namespace toolkit {

std::unique_ptr<ApplicationDriver> NewApplicationDriver() {
  return std::make_unique<qt::QtApplicationDriver>();
}

std::unique_ptr<MessageBoxDriver> NewMessageBoxDriver() {
  return std::make_unique<qt::QtMessageBoxDriver>();
}

// The widget keeps a reference to `form` for its close event, so the sink must outlive the driver.
// Throws when no QApplication exists yet.
std::unique_ptr<FormDriver> NewFormDriver(EventSink& form) {
  return std::make_unique<qt::QtFormDriver>(form);
}

std::unique_ptr<ButtonDriver> NewButtonDriver(EventSink& button, FormDriver& parent) {
  // The downcast is unchecked: `parent` must be a QtFormDriver, which holds for what NewFormDriver
  // returns.
  return std::make_unique<qt::QtButtonDriver>(button, static_cast<qt::QtFormDriver&>(parent));
}

// A timer has no widget, so the owner is ignored: the returned pointer alone decides how long the
// driver lives.
std::unique_ptr<TimerDriver> NewTimerDriver(EventSink& timer, FormDriver& /*owner*/) {
  return std::make_unique<qt::QtTimerDriver>(timer);
}

std::unique_ptr<CanvasDriver> NewCanvasDriver(FormDriver& form) {
  return std::make_unique<qt::QtCanvasDriver>(static_cast<qt::QtFormDriver&>(form));
}

std::unique_ptr<ColorDialogDriver> NewColorDialogDriver(FormDriver& owner) {
  // The chooser is handed the form's widget rather than its driver, through the same unchecked
  // downcast.
  return std::make_unique<qt::QtColorDialogDriver>(&static_cast<qt::QtFormDriver&>(owner).Widget());
}

}  // namespace toolkit
