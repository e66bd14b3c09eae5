// Starting a Qt timer, the one call of the timer driver that asks the platform for something it
// may refuse. It has a file of its own so that test automation can put a platform with no timer
// left in its place at link time.
#pragma once

class QTimer;

namespace toolkit::qt {

// Starts or restarts `timer`; false when the platform refused it.
bool StartTimer(QTimer& timer, int interval_ms);

}  // namespace toolkit::qt
