// INT and TERM held back while the demo runs and turned into an exception at its next wait, so
// that every process it started is ended by the destructors on the way out.
#pragma once

#include <signal.h>

#include <stdexcept>

namespace demo {

// Thrown at the first wait after INT or TERM arrived.
struct Stopped : std::runtime_error {
  explicit Stopped(int signal_number);
  int signal_number;
};

// While one lives, INT and TERM stay pending instead of ending the process. Children get the
// default mask back (the X driver's Process sees to that).
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Throws Stopped if INT or TERM has arrived.
  void ThrowIfStopped() const;

 private:
  sigset_t stop_set_;
  sigset_t previous_;
};

}  // namespace demo
