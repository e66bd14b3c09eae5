// Names and roles for assistive technology where Qt's own would say nothing useful: the main
// window is a frame named by its caption, and the chooser's own widgets say what they are.
#pragma once

namespace toolkit::qt {

// Installs the factories; Qt keeps them for the rest of the process, once each.
void InstallAccessibility();

}  // namespace toolkit::qt
