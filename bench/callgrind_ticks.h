// Instructions per animation tick of the Linux build under callgrind, which counts the same on
// every run, unlike a clock.
#pragma once

#include <optional>
#include <string>

#include "x_driver.h"

namespace bench {

struct Instructions {
  std::optional<double> started;   // start, painted window, a second idle, closed
  std::optional<double> per_tick;  // only for a program that animates
};

// Runs under callgrind, each closed through its window: one that only starts and idles and, for
// a program that animates, one that also runs the animation; their difference over the ticks.
// Nothing for a figure whose run fails. The output files go to `out_dir`.
Instructions CountInstructions(const std::string& valgrind, const std::string& executable,
                               const std::string& display, e2e::XDriver& x,
                               const std::string& out_dir, bool animates);

}  // namespace bench
