// Where the platform's events reach the core: handlers run from here, and an error a handler
// raises is caught here and shown in the application's error box.
#include <cstdio>
#include <exception>

#include "toolkit/application.h"
#include "toolkit/event_sink.h"
#include "toolkit/exceptions.h"

namespace toolkit {

void DispatchEvent(EventSink& target, PlatformEvent event) noexcept {
  // Once the application is ending, nothing more is delivered: no late tick draws on a
  // closing window.
  if (Application != nullptr && Application->Terminated()) return;
  try {
    try {
      target.HandlePlatformEvent(event);
    } catch (const EAbort&) {
      // Unwound on purpose; nothing to report.
    } catch (const std::exception& error) {
      if (Application != nullptr) Application->HandleException(error);
    } catch (...) {
      if (Application != nullptr) Application->HandleException(Exception("Unknown error"));
    }
  } catch (const std::exception& error) {
    // The error box itself failed; the widget set's loop must still never see an exception.
    std::fputs("error while reporting an error: ", stderr);
    std::fputs(error.what(), stderr);
    std::fputc('\n', stderr);
  }
}

}  // namespace toolkit
