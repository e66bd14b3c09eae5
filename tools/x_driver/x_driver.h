// Drives a program from outside as a user would: a virtual X server of its own, child processes
// that never outlive their driver, window lookup, mouse and keys, and pixels read off the screen.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using XWindow = unsigned long;  // Xlib's Window, without pulling Xlib into every file
struct _XDisplay;
struct xdo;

namespace e2e {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Contains(int px, int py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
  Rect Grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  bool operator==(const Rect&) const = default;
};

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

std::string ToString(const Rect& rect);
std::string ToString(Rgb colour);

// Pixels copied off the screen, row by row.
class Image {
 public:
  Image() = default;
  Image(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const { return pixels_[y * width_ + x]; }
  void Set(int x, int y, Rgb colour) { pixels_[y * width_ + x] = colour; }
  Image Crop(const Rect& rect) const;
  bool operator==(const Image&) const = default;

  // Writes an RGB PNG; false if the file cannot be written.
  bool SavePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
};

// Calls `done` every `step` until it holds or `limit` has passed; says whether it held.
// The limit guards against a broken build hanging the suite; it asserts nothing about speed.
template <class Condition>
bool WaitUntil(Condition done, Millis limit, Millis step = 20ms) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(step);
  }
}

struct ExitStatus {
  bool exited = false;  // false: ended by a signal
  int code = 0;         // the exit code, or the signal's number
};
std::string ToString(const ExitStatus& status);

// A child process in a process group of its own, with the default signal mask and dispositions.
// It dies with the process that started it, and the destructor ends the whole group, so nothing
// it started is left behind.
class Process {
 public:
  struct Options {
    std::vector<std::string> argv;
    std::vector<std::pair<std::string, std::string>> set_env;
    std::vector<std::string> unset_env;
    int inherit_fd = -1;      // one more descriptor the child keeps open
    bool quiet = false;       // stdout and stderr to /dev/null
    std::string output = {};  // if given, stdout and stderr to this file, made anew
  };

  explicit Process(const Options& options);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t Pid() const { return pid_; }
  // The exit status once the process has ended, or nothing if it still runs after `limit`.
  std::optional<ExitStatus> WaitForExit(Millis limit);
  // Asks the group to end, kills what is left of it after `grace`, and reaps the child.
  void Stop(Millis grace = 3000ms);

 private:
  pid_t pid_ = -1;
  std::optional<ExitStatus> status_;
  bool reaped_ = false;
};

// An Xvfb on a display number that it picks itself (-displayfd), ready once constructed.
class VirtualScreen {
 public:
  VirtualScreen(int width, int height);
  const std::string& DisplayName() const { return display_; }

 private:
  std::optional<Process> server_;
  std::string display_;
};

// A connection to an X server, closed with its owner, for the parts that keep one of their own.
// An X error (a window that vanished meanwhile) is a normal event for them, not the end of the
// process that Xlib's default handler makes it.
class XConnection {
 public:
  explicit XConnection(const std::string& display_name);
  _XDisplay* Get() const { return display_.get(); }

 private:
  struct Close {
    void operator()(_XDisplay* display) const;
  };
  std::unique_ptr<_XDisplay, Close> display_;
};

// A connection to an X server, for looking at windows and sending input through XTEST.
class XDriver {
 public:
  explicit XDriver(const std::string& display_name);

  // A mapped top-level window whose title is exactly `title`: the root's own children, and the
  // windows a window manager manages (_NET_CLIENT_LIST) inside its frames.
  std::optional<XWindow> FindWindow(const std::string& title);
  // What the screen holds, for a failure to say: the titles of those top-level windows, each
  // marked "(hidden)" unless shown; nameless ones left out.
  std::vector<std::string> TopLevelTitles();
  // Whether a window manager runs (_NET_SUPPORTING_WM_CHECK on the root).
  bool HasWindowManager();
  // Whether the window manager takes a window mapped now, within `limit`: a window of this
  // connection's own, mapped until the manager marks it as managed (WM_STATE), then destroyed. A
  // manager announces itself before its start-up is done, and a window mapped meanwhile may be
  // left unmapped for good; the map is asked for again each second.
  bool ManagesNewWindow(Millis limit);
  bool IsShown(XWindow window);  // mapped, and so are its ancestors
  // _NET_WM_NAME (UTF-8) and WM_NAME; empty when unset.
  std::string NetWmName(XWindow window);
  std::string WmName(XWindow window);
  // The window's own area (inside any border) in screen coordinates.
  Rect ScreenRect(XWindow window);
  // The same with the frame a window manager puts around it (_NET_FRAME_EXTENTS), if any.
  Rect FrameRect(XWindow window);
  Image Capture(const Rect& screen_rect);

  void MoveMouse(int x, int y);
  void Click(int x, int y);
  // Clicks the middle of `part`, given in the coordinates of `area` (a window's client area).
  void ClickIn(const Rect& area, const Rect& part);
  // Presses the first button at (from_x, from_y), moves to (to_x, to_y) and lets go.
  void Drag(int from_x, int from_y, int to_x, int to_y);
  // Gives a shown window the keyboard; false if it did not take it.
  bool Focus(XWindow window, Millis limit);
  // Keys, such as "Tab" or "ctrl+a 2 5 5" (chords of X key names, apart by spaces), to the
  // window that has the focus.
  void Keys(const std::string& sequence);
  // What a window manager's close box sends: WM_PROTOCOLS / WM_DELETE_WINDOW.
  void RequestClose(XWindow window);

 private:
  std::vector<XWindow> TopLevels();

  struct FreeXdo {
    void operator()(xdo* xdo) const;
  };
  XConnection connection_;
  _XDisplay* display_;  // the connection's
  std::unique_ptr<xdo, FreeXdo> xdo_;
};

}  // namespace e2e
