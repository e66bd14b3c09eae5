// How a driver hands a platform event to the core: the one place where handlers run, which reaches
// the application's error box. Part of the contract, so a program cannot call it.
#pragma once

#include "toolkit/event_sink.h"

namespace toolkit {

// Defined by the core: an error a handler raises is caught here and shown in the application's
// error box, so it never reaches the widget set's loop.
void DispatchEvent(EventSink& target, PlatformEvent event) noexcept;

}  // namespace toolkit
