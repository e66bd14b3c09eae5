// An accessibility bus running as a desktop session runs one: the bus launcher on the session
// bus, with its address on the display's root window (AT_SPI_BUS), where Qt's bridge looks first.
// Start-up is measured with it and without it: a program that finds it connects to that bus too.
#pragma once

#include <optional>
#include <string>

#include "x_driver.h"

struct _XDisplay;

namespace bench {

class AccessibilityBus {
 public:
  // Starts `launcher` on the session bus the bench runs on, for `display`; throws if its address
  // is not on the root window within a few seconds.
  AccessibilityBus(const std::string& launcher, const std::string& display);
  // Ends the launcher and the bus it started, and takes the address off the root window, so that
  // no later program reads a bus that is gone.
  ~AccessibilityBus();
  AccessibilityBus(const AccessibilityBus&) = delete;
  AccessibilityBus& operator=(const AccessibilityBus&) = delete;

 private:
  _XDisplay* display_;
  std::optional<e2e::Process> launcher_;
};

}  // namespace bench
