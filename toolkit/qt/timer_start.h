// Starting a Qt timer, the one step of the timer driver that asks the platform for something it
// may refuse, and how a refusal shows.
#pragma once

class QTimer;

namespace toolkit::qt {

// Starts or restarts `timer`; false when the platform refused it.
bool StartTimer(QTimer& timer, int interval_ms);

}  // namespace toolkit::qt
