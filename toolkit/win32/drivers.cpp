// Makes the Win32 widget set's driver objects: the one place where the core's requests become
// Windows objects.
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
  return std::make_unique<win32::Win32ApplicationDriver>();
}

namespace win32 {

std::unique_ptr<MessageBoxDriver> Win32ApplicationDriver::NewMessageBoxDriver() {
  return std::make_unique<Win32MessageBoxDriver>();
}

std::unique_ptr<FormDriver> Win32ApplicationDriver::NewFormDriver(EventSink& form) {
  return std::make_unique<Win32FormDriver>(form);
}

std::unique_ptr<ButtonDriver> Win32ApplicationDriver::NewButtonDriver(EventSink& button,
                                                                      FormDriver& parent) {
  return std::make_unique<Win32ButtonDriver>(button, static_cast<Win32FormDriver&>(parent));
}

// A Windows timer ticks on the application's timer window, not on a form's.
std::unique_ptr<TimerDriver> Win32ApplicationDriver::NewTimerDriver(EventSink& timer) {
  return std::make_unique<Win32TimerDriver>(timer, timer_window_);
}

std::unique_ptr<CanvasDriver> Win32ApplicationDriver::NewCanvasDriver(FormDriver& form) {
  return std::make_unique<Win32CanvasDriver>(static_cast<Win32FormDriver&>(form));
}

std::unique_ptr<ColorDialogDriver> Win32ApplicationDriver::NewColorDialogDriver(FormDriver& owner) {
  return std::make_unique<Win32ColorDialogDriver>(static_cast<Win32FormDriver&>(owner));
}

}  // namespace win32

}  // namespace toolkit
