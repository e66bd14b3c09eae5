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

  XConnection connection_;
  _XDisplay* display_;  // the connection's
};

// A user's way with the program's main window: through the frame the program draws itself (the
// Windows build under Wine, which no window manager frames here), else through a window manager.
class UserHands {
 public:
  UserHands(XDriver& x, XWindow window, bool own_frame, const std::string& display_name);

  // Makes the window this much wider and taller (narrower, shorter when negative): its frame's
  // corner dragged, or resized by the window manager.
  void ResizeBy(int width_change, int height_change);
  // From the system menu of the program's own frame, or by the window manager; false when the
  // frame would not take the keyboard.
  bool Minimise();
  bool Restore();
  WindowManagerHands& Manager() { return manager_; }

 private:
  // Opens the system menu and picks the entry of `key`.
  bool FromSystemMenu(const char* key);

  XDriver& x_;
  XWindow window_;
  bool own_frame_;
  WindowManagerHands manager_;
};

}  // namespace e2e
