// One tour of a build of the program, as a user would take it, with a screenshot at each stop.
#pragma once

#include <string>
#include <vector>

#include "stop_signals.h"

namespace demo {

struct TourOptions {
  std::string program;      // the Linux executable, or the Windows .exe to run under Wine
  std::string wine_prefix;  // for a .exe
  std::string shots;        // the folder the screenshots go to, emptied first
};

// Starts an X server of its own, a window manager on it and the program, and works the program:
// the window as it opens, GO, the greeting on its way and at its end, the colour chooser with
// pure red typed in, the message that refuses it, white chosen, and the window closed by its
// close box. Returns the screenshots' paths. Throws std::runtime_error with a one-line reason if
// a step does not happen within its limit, Stopped on INT or TERM; every process it started has
// ended by then.
std::vector<std::string> TakeTour(const TourOptions& options, const StopSignals& stop);

}  // namespace demo
