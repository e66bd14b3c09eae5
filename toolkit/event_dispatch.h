// The one way a widget set reports a platform event to the core. Handlers run from here, and an
// error a handler raises is caught here and shown in the application's error box.
#pragma once

namespace toolkit {

class TComponent;

enum class PlatformEvent { Click, Timer, Close };

void DispatchEvent(TComponent& target, PlatformEvent event) noexcept;

}  // namespace toolkit
