// What the headless widget set shares between its drivers and its test seam: the live forms and
// timers, and the script the modal windows answer from.
#pragma once

#include <vector>

#include "test_seam/test_seam.h"

namespace toolkit::headless {

using test_seam::Script;
using test_seam::TimerState;

class HeadlessFormDriver;
class HeadlessTimerDriver;

struct Session {
  std::vector<HeadlessFormDriver*> forms;  // live, in creation order
  // Live, in creation order; a timer is no form's, so it may outlive the one it was made on.
  std::vector<HeadlessTimerDriver*> timers;
  Script script;
  bool refuse_next_timer = false;
};

// The one session of the process; Reset() starts it afresh.
Session& TheSession();

}  // namespace toolkit::headless
