// Makes the headless widget set's driver objects: deterministic stand-ins with no display, for
// the core's own tests.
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
  return std::make_unique<headless::HeadlessApplicationDriver>();
}

std::unique_ptr<MessageBoxDriver> NewMessageBoxDriver() {
  return std::make_unique<headless::HeadlessMessageBoxDriver>();
}

// The driver keeps a reference to `form` and dispatches Close to it, so the sink must outlive the
// driver.
std::unique_ptr<FormDriver> NewFormDriver(EventSink& form) {
  return std::make_unique<headless::HeadlessFormDriver>(form);
}

// The cast is unchecked, so `parent` must be a HeadlessFormDriver, as NewFormDriver makes. The
// button unregisters from it on destruction, so the form driver must be destroyed after its
// buttons.
std::unique_ptr<ButtonDriver> NewButtonDriver(EventSink& button, FormDriver& parent) {
  return std::make_unique<headless::HeadlessButtonDriver>(
      button, static_cast<headless::HeadlessFormDriver&>(parent));
}

std::unique_ptr<TimerDriver> NewTimerDriver(EventSink& timer, FormDriver& /*owner*/) {
  return std::make_unique<headless::HeadlessTimerDriver>(timer);
}

// The same unchecked cast applies here. The canvas writes each call into the form driver's record,
// so it must not draw once that driver is gone.
std::unique_ptr<CanvasDriver> NewCanvasDriver(FormDriver& form) {
  return std::make_unique<headless::HeadlessCanvasDriver>(
      static_cast<headless::HeadlessFormDriver&>(form));
}

// The owner is not needed, as the chooser works from the session's script alone.
std::unique_ptr<ColorDialogDriver> NewColorDialogDriver(FormDriver& /*owner*/) {
  return std::make_unique<headless::HeadlessColorDialogDriver>();
}

}  // namespace toolkit
