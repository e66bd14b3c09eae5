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

std::unique_ptr<MessageBoxDriver> NewMessageBoxDriver() {
  return std::make_unique<win32::Win32MessageBoxDriver>();
}

std::unique_ptr<FormDriver> NewFormDriver(EventSink& form) {
  return std::make_unique<win32::Win32FormDriver>(form);
}

std::unique_ptr<ButtonDriver> NewButtonDriver(EventSink& button, FormDriver& parent) {
  return std::make_unique<win32::Win32ButtonDriver>(button,
                                                    static_cast<win32::Win32FormDriver&>(parent));
}

// A Windows timer ticks on the application's timer window, not on its owner form's.
std::unique_ptr<TimerDriver> NewTimerDriver(EventSink& timer, FormDriver& /*owner*/) {
  return std::make_unique<win32::Win32TimerDriver>(timer);
}

std::unique_ptr<CanvasDriver> NewCanvasDriver(FormDriver& form) {
  return std::make_unique<win32::Win32CanvasDriver>(static_cast<win32::Win32FormDriver&>(form));
}

std::unique_ptr<ColorDialogDriver> NewColorDialogDriver(FormDriver& owner) {
  return std::make_unique<win32::Win32ColorDialogDriver>(
      static_cast<win32::Win32FormDriver&>(owner));
}

}  // namespace toolkit
