// Makes the browser widget set's driver objects: the one place where the core's requests become
// the page's elements.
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
  return std::make_unique<web::WebApplicationDriver>();
}

std::unique_ptr<MessageBoxDriver> NewMessageBoxDriver() {
  return std::make_unique<web::WebMessageBoxDriver>();
}

// The event loop keeps a bare pointer to the sink until the driver is destroyed, so the form must
// outlive its driver.
std::unique_ptr<FormDriver> NewFormDriver(EventSink& form) {
  return std::make_unique<web::WebFormDriver>(form);
}

// The downcast is unchecked: the parent has to be a form driver made by this widget set.
std::unique_ptr<ButtonDriver> NewButtonDriver(EventSink& button, FormDriver& parent) {
  return std::make_unique<web::WebButtonDriver>(button, static_cast<web::WebFormDriver&>(parent));
}

// The owner goes unused, as the timer driver takes only its sink.
std::unique_ptr<TimerDriver> NewTimerDriver(EventSink& timer, FormDriver& /*owner*/) {
  return std::make_unique<web::WebTimerDriver>(timer);
}

std::unique_ptr<CanvasDriver> NewCanvasDriver(FormDriver& form) {
  return std::make_unique<web::WebCanvasDriver>(static_cast<web::WebFormDriver&>(form));
}

// Only the owner's id is handed over, so the dialog driver holds no pointer to the form.
std::unique_ptr<ColorDialogDriver> NewColorDialogDriver(FormDriver& owner) {
  return std::make_unique<web::WebColorDialogDriver>(static_cast<web::WebFormDriver&>(owner).Id());
}

}  // namespace toolkit
