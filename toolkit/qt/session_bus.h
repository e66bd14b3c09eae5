// The user's session bus, or none: never one started for this program alone.
#pragma once

#include <thread>

namespace toolkit::qt {

// Where the environment names no session bus and the user has none at $XDG_RUNTIME_DIR/bus,
// libdbus would start one through dbus-launch (where dbus-x11 is installed) as soon as Qt asks
// for it: that writes a file under ~/.dbus and leaves a bus daemon running after the program
// ends. A bus that no other program knows of would serve nothing (assistive technology reaches
// programs through the session's own bus), so then the program goes without one. Call before
// the QApplication is made.
void ForgoALaunchedSessionBus();

// Qt's accessibility bridge connects to the session bus when the first control is made, before
// the window is shown, and waits there for the handshake and the bus's first replies. Asked for
// on a thread of its own as soon as the QApplication exists, the connection is made while the
// program builds its window, and the bridge finds it ready. The thread ends once it is made.
std::jthread ConnectSessionBusAhead();

}  // namespace toolkit::qt
