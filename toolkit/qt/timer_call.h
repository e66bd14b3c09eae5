// The platform's own call that starts a timer, alone in a file of its own: test automation puts
// a platform with no timer left in its place at link time, and every line around the call stays
// the widget set's own (timer.cpp).
#pragma once

class QTimer;

namespace toolkit::qt::platform_call {

// QTimer::start: starts or restarts `timer`. A timer the platform refuses is left with no id.
void StartTimer(QTimer& timer, int interval_ms);

}  // namespace toolkit::qt::platform_call
