// What the headless widget set shares between its drivers and its test seam: the live forms, the
// queue of events the test posted, and the script the modal windows answer from.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit/headless/test_seam.h"

namespace toolkit::headless {

class HeadlessFormDriver;

struct Session {
  std::vector<HeadlessFormDriver*> forms;  // live, in creation order
  std::deque<std::function<void()>> events;
  Script script;
  bool refuse_next_timer = false;
};

// The one session of the process; Reset() starts it afresh.
Session& TheSession();

}  // namespace toolkit::headless
