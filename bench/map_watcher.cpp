#include "map_watcher.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <stdexcept>

namespace bench {

MapWatcher::MapWatcher(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
  if (display_ == nullptr) throw std::runtime_error("cannot open display " + display);
  // Without a window manager a program's top-level windows are the root's children; with one,
  // the frames it maps are.
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  XSync(display_, False);
}

MapWatcher::~MapWatcher() {
  XCloseDisplay(display_);
}

std::optional<XWindow> MapWatcher::AwaitMapped(e2e::XDriver& x, const std::string& title,
                                               std::chrono::milliseconds limit) {
  const auto give_up = std::chrono::steady_clock::now() + limit;
  // Toolkits title a window before they show it, so one look per map is enough; should a window
  // be titled only once shown, a look every few milliseconds after its map finds it all the same.
  bool untitled_map = false;
  for (;;) {
    bool look = untitled_map;
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == MapNotify) look = true;
    }
    if (look) {
      if (const std::optional<XWindow> window = x.FindWindow(title)) return window;
      untitled_map = true;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        give_up - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    if (untitled_map) left = std::min(left, std::chrono::milliseconds(5));
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left.count()));
  }
}

}  // namespace bench
