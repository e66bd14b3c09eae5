// The greeting's look behind main_window_layout.h.
#include "main_window_layout.h"

#include <optional>

#include "pixel_measures.h"

namespace e2e {

bool ShowsGreeting(const Image& client) {
  const std::optional<Rect> ink = Bounds(client, kGreetingArea, IsRed);
  return ink && ink->x + ink->width >= 300;
}

}  // namespace e2e
