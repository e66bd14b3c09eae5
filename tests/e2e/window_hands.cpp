// Window-manager acts, through a connection of their own.
#include "window_hands.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <thread>

namespace e2e {

// Acts on a window by its id, with plain Xlib requests or as a user would with mouse and keyboard.
// UserHands chooses by own_frame_: a window with its own frame gets drags and menu keys through
// the XDriver, any other goes to WindowManagerHands. Each public act there ends in XSync, so the
// server has handled it before the caller looks through another connection. The display pointer
// comes from connection_, which must therefore stay declared before it.
WindowManagerHands::WindowManagerHands(const std::string& display_name)
    : connection_(display_name), display_(connection_.Get()) {}

void WindowManagerHands::Resize(XWindow window, int width, int height) {
  XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(display_, False);
}

void WindowManagerHands::Move(XWindow window, int x, int y) {
  XMoveWindow(display_, window, x, y);
  XSync(display_, False);
}

void WindowManagerHands::SetWmState(XWindow window, long state) {
  const Atom wm_state = XInternAtom(display_, "WM_STATE", False);
  // Xlib takes format-32 data as an array of long even where long has 64 bits, so an int array
  // would be misread. The second element is the icon window, here none.
  const long data[2] = {state, None};
  XChangeProperty(display_, window, wm_state, wm_state, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data), 2);
}

void WindowManagerHands::Minimise(XWindow window) {
  SetWmState(window, IconicState);
  // The state is written before the unmapping, so a program that reads WM_STATE on its UnmapNotify
  // already finds Iconic.
  XUnmapWindow(display_, window);
  XSync(display_, False);
}

void WindowManagerHands::Restore(XWindow window) {
  XMapWindow(display_, window);
  SetWmState(window, NormalState);
  XSync(display_, False);
}

void WindowManagerHands::CoverAndUncover(const Rect& screen_rect, Rgb cover) {
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  // Packs 8 bits a channel with red highest: {255, 128, 0} becomes 0xFF8000. This needs a visual
  // laid out that way.
  attributes.background_pixel = (cover.r << 16) | (cover.g << 8) | cover.b;
  const Window window = XCreateWindow(
      display_, DefaultRootWindow(display_), screen_rect.x, screen_rect.y,
      static_cast<unsigned>(screen_rect.width), static_cast<unsigned>(screen_rect.height), 0,
      CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(display_, window);
  XSync(display_, False);
  XDestroyWindow(display_, window);
  XSync(display_, False);
}

UserHands::UserHands(XDriver& x, XWindow window, bool own_frame, const std::string& display_name)
    : x_(x), window_(window), own_frame_(own_frame), manager_(display_name) {}

void UserHands::ResizeBy(int width_change, int height_change) {
  const Rect frame = x_.ScreenRect(window_);
  if (own_frame_) {
    // Two pixels in from the far edges, to land on the frame: at x 10 and 300 wide, the last
    // column is 309 and the grab is at 308.
    const int corner_x = frame.x + frame.width - 2, corner_y = frame.y + frame.height - 2;
    x_.Drag(corner_x, corner_y, corner_x + width_change, corner_y + height_change);
  } else {
    manager_.Resize(window_, frame.width + width_change, frame.height + height_change);
  }
}

bool UserHands::FromSystemMenu(const char* key) {
  // A guard against a window that never takes the keyboard, not a statement about speed.
  if (!x_.Focus(window_, 15000ms)) return false;
  x_.Keys("alt+space");
  // Gives the menu time to open; a key sent too early could go to the window instead.
  std::this_thread::sleep_for(100ms);
  x_.Keys(key);
  return true;
}

bool UserHands::Minimise() {
  if (own_frame_) return FromSystemMenu("n");
  manager_.Minimise(window_);
  return true;
}

bool UserHands::Restore() {
  if (own_frame_) return FromSystemMenu("r");
  manager_.Restore(window_);
  return true;
}

}  // namespace e2e
