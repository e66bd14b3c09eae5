// Learns of each top-level window the moment the X server maps it, from the server's own events.
// Waiting for a program's window this way costs the server nothing while the program starts:
// asking for the window tree and every window's title each millisecond would compete with the
// program for the very server it is starting on, and the more so the more windows there are.
#pragma once

#include <optional>
#include <string>

#include "x_driver.h"

namespace e2e {

class MapWatcher {
 public:
  // Watches from now on; construct it before the program starts.
  explicit MapWatcher(const std::string& display);

  // The first window mapped since construction that `x` finds by `title`, or nothing after
  // `limit`.
  std::optional<XWindow> AwaitMapped(XDriver& x, const std::string& title, Millis limit);

 private:
  XConnection connection_;
};

}  // namespace e2e
