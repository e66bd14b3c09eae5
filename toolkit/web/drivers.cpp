// Makes the browser widget set's driver objects: the one place where the core's requests become
// the page's elements. Every one of them is named by an id of the application's event loop.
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

namespace web {

std::unique_ptr<MessageBoxDriver> WebApplicationDriver::NewMessageBoxDriver() {
  return std::make_unique<WebMessageBoxDriver>(loop_);
}

std::unique_ptr<FormDriver> WebApplicationDriver::NewFormDriver(EventSink& form) {
  return std::make_unique<WebFormDriver>(form, loop_);
}

std::unique_ptr<ButtonDriver> WebApplicationDriver::NewButtonDriver(EventSink& button,
                                                                    FormDriver& parent) {
  return std::make_unique<WebButtonDriver>(button, static_cast<WebFormDriver&>(parent), loop_);
}

std::unique_ptr<TimerDriver> WebApplicationDriver::NewTimerDriver(EventSink& timer) {
  return std::make_unique<WebTimerDriver>(timer, loop_);
}

std::unique_ptr<CanvasDriver> WebApplicationDriver::NewCanvasDriver(FormDriver& form) {
  return std::make_unique<WebCanvasDriver>(static_cast<WebFormDriver&>(form));
}

std::unique_ptr<ColorDialogDriver> WebApplicationDriver::NewColorDialogDriver(FormDriver& owner) {
  return std::make_unique<WebColorDialogDriver>(static_cast<WebFormDriver&>(owner).Id(), loop_);
}

}  // namespace web

}  // namespace toolkit
