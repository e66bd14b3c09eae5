// Where the platform's events reach the core: handlers run from here, and an error a handler
// raises is shown in the application's error box.
#include "toolkit/event_dispatch.h"

#include "toolkit/application.h"
#include "toolkit/exceptions.h"

namespace toolkit {

void DispatchEvent(EventSink& target, PlatformEvent event) noexcept {
  // Without an application, or once it is ending, nothing more is delivered: no late tick draws
  // on a closing window.
  if (Application == nullptr || Application->Terminated()) return;
  Application->Attempt([&] { target.HandlePlatformEvent(event); },
                       TApplication::ErrorBox::GoOnOrEnd);
}

}  // namespace toolkit
