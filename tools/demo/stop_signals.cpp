// Blocking INT and TERM and taking them when the demo looks.
#include "stop_signals.h"

#include <cstring>
#include <ctime>
#include <string>

namespace demo {

Stopped::Stopped(int number)
    : std::runtime_error(std::string("stopped by ") + (number == SIGINT ? "INT" : "TERM")),
      signal_number(number) {}

StopSignals::StopSignals() {
  sigemptyset(&stop_set_);
  sigaddset(&stop_set_, SIGINT);
  sigaddset(&stop_set_, SIGTERM);
  // A shell starts a background job with INT ignored; a pending signal needs its default back.
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  sigprocmask(SIG_BLOCK, &stop_set_, &previous_);
}

StopSignals::~StopSignals() {
  sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

void StopSignals::ThrowIfStopped() const {
  const timespec now{0, 0};
  const int taken = sigtimedwait(&stop_set_, nullptr, &now);
  if (taken == SIGINT || taken == SIGTERM) throw Stopped(taken);
}

}  // namespace demo
