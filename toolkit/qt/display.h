// Whether the program has a display to show on, asked before Qt is.
#pragma once

namespace toolkit::qt {

// Qt ends the process with an abort when no platform plugin it tries can connect, so the
// displays it would try are tried first: finding none raises the layer's Exception like any other
// start-up error, one line naming each place tried. Platforms other than Wayland and X11 are left
// to Qt.
void RequireDisplay();

}  // namespace toolkit::qt
