// Instructions per animation tick of the Linux build under callgrind, which counts the same on
// every run, unlike a clock.
#pragma once

#include <optional>
#include <string>

#include "x_driver.h"

namespace bench {

// Two runs under callgrind, each closed through its window: one that only starts and idles, one
// that also runs the animation; their difference over the ticks. Nothing if a run fails.
std::optional<double> InstructionsPerTick(const std::string& valgrind,
                                          const std::string& executable, const std::string& display,
                                          e2e::XDriver& x, const std::string& out_dir);

}  // namespace bench
