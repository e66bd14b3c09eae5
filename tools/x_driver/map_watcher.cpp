// The map events behind map_watcher.h.
#include "map_watcher.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>

namespace e2e {

MapWatcher::MapWatcher(const std::string& display) : connection_(display) {
  Display* const server = connection_.Get();
  // Without a window manager a program's top-level windows are the root's children; with one,
  // the frames it maps are.
  XSelectInput(server, DefaultRootWindow(server), SubstructureNotifyMask);
  XSync(server, False);
}

std::optional<XWindow> MapWatcher::AwaitMapped(XDriver& x, const std::string& title, Millis limit) {
  Display* const server = connection_.Get();
  const auto give_up = std::chrono::steady_clock::now() + limit;
  // Toolkits title a window before they show it, so one look per map is enough; should a window
  // be titled only once shown, a look every few milliseconds after its map finds it all the same.
  bool untitled_map = false;
  for (;;) {
    bool look = untitled_map;
    while (XPending(server) > 0) {
      XEvent event;
      XNextEvent(server, &event);
      if (event.type == MapNotify) look = true;
    }
    if (look) {
      if (const std::optional<XWindow> window = x.FindWindow(title)) return window;
      untitled_map = true;
    }
    auto left = std::chrono::duration_cast<Millis>(give_up - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    if (untitled_map) left = std::min(left, Millis(5));
    pollfd readable{ConnectionNumber(server), POLLIN, 0};
    poll(&readable, 1, static_cast<int>(left.count()));
  }
}

}  // namespace e2e
