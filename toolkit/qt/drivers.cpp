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

// Defined outside namespace qt, so the core names no Qt type; the other drivers are then made
// through the object returned here.
std::unique_ptr<ApplicationDriver> NewApplicationDriver() {
  return std::make_unique<qt::QtApplicationDriver>();
}

namespace qt {

std::unique_ptr<MessageBoxDriver> QtApplicationDriver::NewMessageBoxDriver() {
  return std::make_unique<QtMessageBoxDriver>();
}

std::unique_ptr<FormDriver> QtApplicationDriver::NewFormDriver(EventSink& form) {
  // The form's widget keeps a reference to the sink, so `form` must outlive the driver.
  return std::make_unique<QtFormDriver>(form);
}

std::unique_ptr<ButtonDriver> QtApplicationDriver::NewButtonDriver(EventSink& button,
                                                                   FormDriver& parent) {
  // The cast is unchecked: `parent` must be a driver that NewFormDriver above made.
  return std::make_unique<QtButtonDriver>(button, static_cast<QtFormDriver&>(parent));
}

std::unique_ptr<TimerDriver> QtApplicationDriver::NewTimerDriver(EventSink& timer) {
  // The timeout handler captures the sink by reference, so `timer` must outlive the driver.
  return std::make_unique<QtTimerDriver>(timer);
}

std::unique_ptr<CanvasDriver> QtApplicationDriver::NewCanvasDriver(FormDriver& form) {
  return std::make_unique<QtCanvasDriver>(static_cast<QtFormDriver&>(form));
}

std::unique_ptr<ColorDialogDriver> QtApplicationDriver::NewColorDialogDriver(FormDriver& owner) {
  // The dialog driver is handed the form's widget, not its driver.
  return std::make_unique<QtColorDialogDriver>(&static_cast<QtFormDriver&>(owner).Widget());
}

}  // namespace qt

}  // namespace toolkit
