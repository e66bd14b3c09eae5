// What a window manager does to a top-level window on a user's behalf, for an X server that has
// none: resizes it, minimises and restores it, and uncovers part of it to learn whether its
// program still paints.
#pragma once

#include <string>

#include "x_driver.h"

namespace e2e {

class WindowManagerHands {
 public:
  explicit WindowManagerHands(const std::string& display_name);
  ~WindowManagerHands();
  WindowManagerHands(const WindowManagerHands&) = delete;
  WindowManagerHands& operator=(const WindowManagerHands&) = delete;

  void Resize(XWindow window, int width, int height);
  void Move(XWindow window, int x, int y);
  // Iconic in WM_STATE, then unmapped; mapped and Normal again.
  void Minimise(XWindow window);
  void Restore(XWindow window);
  // Lays a window of `cover` over `screen_rect` and takes it away again. The X server leaves
  // the cover's pixels there until the program beneath repaints the uncovered part, so while
  // they show, its event loop has not answered.
  void CoverAndUncover(const Rect& screen_rect, Rgb cover);

 private:
  void SetWmState(XWindow window, long state);

  _XDisplay* display_ = nullptr;
};

}  // namespace e2e
