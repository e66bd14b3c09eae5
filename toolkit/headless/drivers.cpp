// Makes the headless widget set's driver objects: deterministic stand-ins with no display, for
// the core's own tests, each recording into the session its application was made on.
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

namespace headless {

std::unique_ptr<MessageBoxDriver> HeadlessApplicationDriver::NewMessageBoxDriver() {
  return std::make_unique<HeadlessMessageBoxDriver>(session_);
}

std::unique_ptr<FormDriver> HeadlessApplicationDriver::NewFormDriver(EventSink& form) {
  return std::make_unique<HeadlessFormDriver>(form, session_);
}

std::unique_ptr<ButtonDriver> HeadlessApplicationDriver::NewButtonDriver(EventSink& button,
                                                                         FormDriver& parent) {
  return std::make_unique<HeadlessButtonDriver>(button, static_cast<HeadlessFormDriver&>(parent));
}

std::unique_ptr<TimerDriver> HeadlessApplicationDriver::NewTimerDriver(EventSink& timer) {
  return std::make_unique<HeadlessTimerDriver>(timer, session_);
}

std::unique_ptr<CanvasDriver> HeadlessApplicationDriver::NewCanvasDriver(FormDriver& form) {
  return std::make_unique<HeadlessCanvasDriver>(static_cast<HeadlessFormDriver&>(form));
}

std::unique_ptr<ColorDialogDriver> HeadlessApplicationDriver::NewColorDialogDriver(
    FormDriver& /*owner*/) {
  return std::make_unique<HeadlessColorDialogDriver>(session_);
}

}  // namespace headless

}  // namespace toolkit
