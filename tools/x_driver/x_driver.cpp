// Processes, the virtual X server and the X connection behind x_driver.h.
#include "x_driver.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
extern "C" {
#include <xdo.h>
}

extern char** environ;

namespace e2e {

std::string ToString(const Rect& rect) {
  return "(" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
         std::to_string(rect.width) + "x" + std::to_string(rect.height) + ")";
}

std::string ToString(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
  return text;
}

std::string ToString(const ExitStatus& status) {
  return status.exited ? "exit code " + std::to_string(status.code)
                       : "signal " + std::to_string(status.code);
}

Image Image::Crop(const Rect& rect) const {
  Image part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y)
    for (int x = 0; x < rect.width; ++x) part.Set(x, y, At(rect.x + x, rect.y + y));
  return part;
}

// ---- Process ----

namespace {

std::vector<std::string> ChildEnvironment(const Process::Options& options) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string item = *entry;
    const std::string name = item.substr(0, item.find('='));
    bool dropped = false;
    for (const auto& unset : options.unset_env) dropped = dropped || name == unset;
    for (const auto& [set, value] : options.set_env) dropped = dropped || name == set;
    if (!dropped) env.push_back(item);
  }
  for (const auto& [name, value] : options.set_env) env.push_back(name + "=" + value);
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Process::Process(const Options& options) {
  if (options.argv.empty()) throw std::invalid_argument("Process: no program");
  // Everything the child needs is made before fork: after it only async-signal-safe calls.
  std::vector<std::string> argv_strings = options.argv;
  std::vector<std::string> env_strings = ChildEnvironment(options);
  std::vector<char*> argv = Pointers(argv_strings);
  std::vector<char*> envp = Pointers(env_strings);
  const char* output = options.output.empty() ? nullptr : options.output.c_str();
  const pid_t parent = getpid();

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (pid_ == 0) {
    setpgid(0, 0);
    // A parent that waits for its signals blocks them; its children must not inherit that.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    if (options.inherit_fd >= 0) fcntl(options.inherit_fd, F_SETFD, 0);
    if (options.quiet || output != nullptr) {
      const int sink = output != nullptr ? open(output, O_WRONLY | O_CREAT | O_TRUNC, 0600)
                                         : open("/dev/null", O_WRONLY);
      if (sink < 0) _exit(127);
      dup2(sink, STDOUT_FILENO);
      dup2(sink, STDERR_FILENO);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // Also from this side, so that Stop() finds the group even if the child has not run yet.
  setpgid(pid_, pid_);
}

Process::~Process() {
  Stop();
}

std::optional<ExitStatus> Process::WaitForExit(Millis limit) {
  // WNOWAIT leaves the child a zombie until Stop(): while it is one, its number cannot be
  // given to another process, so signalling its group can never hit a stranger.
  if (status_ || reaped_) return status_;
  WaitUntil(
      [this] {
        siginfo_t info{};
        if (waitid(P_PID, pid_, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_)
          status_ = ExitStatus{info.si_code == CLD_EXITED, info.si_status};
        return status_.has_value();
      },
      limit, 10ms);
  return status_;
}

void Process::Stop(Millis grace) {
  if (pid_ <= 0 || reaped_) return;
  // The group may outlive its leader (a server the program started), so it is always signalled.
  kill(-pid_, SIGTERM);
  WaitForExit(grace);
  kill(-pid_, SIGKILL);
  WaitUntil([this] { return waitpid(pid_, nullptr, WNOHANG) != 0; }, grace, 10ms);
  reaped_ = true;
}

// ---- VirtualScreen ----

VirtualScreen::VirtualScreen(int width, int height) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // -noreset: when its last client leaves, a server resets, and a client that connects meanwhile
  // may be refused; a program's probe that connects and goes is such a last client.
  server_.emplace(Process::Options{.argv = {ZORBEL_XVFB, "-displayfd", std::to_string(fds[1]),
                                            "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
                                   .set_env = {},
                                   .unset_env = {},
                                   .inherit_fd = fds[1],
                                   .quiet = true});
  close(fds[1]);

  // Xvfb writes its display number once it accepts connections.
  std::string number;
  const bool ready = WaitUntil(
      [&] {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 0) <= 0) return false;
        char c = 0;
        if (read(fds[0], &c, 1) != 1) return true;  // closed: Xvfb gave up
        if (c == '\n') return true;
        number += c;
        return false;
      },
      15000ms, 5ms);
  close(fds[0]);
  if (!ready || number.empty()) throw std::runtime_error("Xvfb did not start");
  display_ = ":" + number;
}

// ---- XDriver ----

namespace {

// Xlib's default handler ends the process; a window that vanished is a normal event here.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

std::string TextProperty(Display* display, XWindow window, Atom property, Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::string text;
  if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual, &format, &count,
                         &left, &data) == Success &&
      data != nullptr) {
    if (actual == type && format == 8) text.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return text;
}

// A property of 32-bit items (XIDs, cardinals), as Xlib hands them: in longs.
std::vector<unsigned long> LongsProperty(Display* display, XWindow window, const char* name,
                                         Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type,
                         &actual, &format, &count, &left, &data) == Success &&
      data != nullptr) {
    if (actual == type && format == 32) {
      const auto* longs = reinterpret_cast<const unsigned long*>(data);
      items.assign(longs, longs + count);
    }
    XFree(data);
  }
  return items;
}

}  // namespace

XConnection::XConnection(const std::string& display_name) {
  XSetErrorHandler(IgnoreXError);
  display_.reset(XOpenDisplay(display_name.c_str()));
  if (!display_) throw std::runtime_error("cannot open display " + display_name);
}

void XConnection::Close::operator()(_XDisplay* display) const {
  XCloseDisplay(display);
}

void XDriver::FreeXdo::operator()(xdo* xdo) const {
  xdo_free(xdo);
}

XDriver::XDriver(const std::string& display_name)
    : connection_(display_name),
      display_(connection_.Get()),
      xdo_(xdo_new_with_opened_display(display_, display_name.c_str(), False)) {
  if (!xdo_) throw std::runtime_error("xdo_new failed");
}

std::vector<XWindow> XDriver::TopLevels() {
  // Without a window manager the program's top-level windows are the root's children; a manager
  // puts them in frames of its own and lists them on the root.
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
    return {};
  std::vector<XWindow> windows(children, children + count);
  if (children != nullptr) XFree(children);
  const std::vector<unsigned long> managed =
      LongsProperty(display_, DefaultRootWindow(display_), "_NET_CLIENT_LIST", XA_WINDOW);
  windows.insert(windows.end(), managed.begin(), managed.end());
  return windows;
}

std::optional<XWindow> XDriver::FindWindow(const std::string& title) {
  for (const XWindow candidate : TopLevels()) {
    if (IsShown(candidate) && (NetWmName(candidate) == title || WmName(candidate) == title))
      return candidate;
  }
  return std::nullopt;
}

std::vector<std::string> XDriver::TopLevelTitles() {
  std::vector<std::string> titles;
  for (const XWindow window : TopLevels()) {
    std::string title = NetWmName(window);
    if (title.empty()) title = WmName(window);
    if (title.empty()) continue;
    titles.push_back("\"" + title + "\"" + (IsShown(window) ? "" : " (hidden)"));
  }
  return titles;
}

bool XDriver::HasWindowManager() {
  return !LongsProperty(display_, DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK",
                        XA_WINDOW)
              .empty();
}

bool XDriver::ManagesNewWindow(Millis limit) {
  const Window root = DefaultRootWindow(display_);
  const Window probe = XCreateSimpleWindow(display_, root, 0, 0, 1, 1, 0, 0, 0);
  const Atom wm_state = XInternAtom(display_, "WM_STATE", False);
  const auto Managed = [&] {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const bool got = XGetWindowProperty(display_, probe, wm_state, 0, 2, False, AnyPropertyType,
                                        &actual, &format, &count, &left, &data) == Success;
    if (data != nullptr) XFree(data);
    return got && actual != None;
  };
  bool managed = false;
  for (auto asked = Millis(0); !managed && asked < limit; asked += 1000ms) {
    // An unmanaged window is still unmapped, so each map sends the manager a new request.
    XMapWindow(display_, probe);
    XFlush(display_);
    managed = WaitUntil(Managed, std::min<Millis>(1000ms, limit - asked));
  }
  XDestroyWindow(display_, probe);
  XFlush(display_);
  return managed;
}

bool XDriver::IsShown(XWindow window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display_, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

std::string XDriver::NetWmName(XWindow window) {
  return TextProperty(display_, window, XInternAtom(display_, "_NET_WM_NAME", False),
                      XInternAtom(display_, "UTF8_STRING", False));
}

std::string XDriver::WmName(XWindow window) {
  XTextProperty property{};
  std::string text;
  if (XGetWMName(display_, window, &property) && property.value != nullptr) {
    text.assign(reinterpret_cast<char*>(property.value), property.nitems);
    XFree(property.value);
  }
  return text;
}

Rect XDriver::ScreenRect(XWindow window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes)) return {};
  int x = 0;
  int y = 0;
  Window child = 0;
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

Rect XDriver::FrameRect(XWindow window) {
  const Rect inner = ScreenRect(window);
  // Left, right, top and bottom widths; unset where no manager framed the window.
  const std::vector<unsigned long> extents =
      LongsProperty(display_, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
  if (extents.size() != 4) return inner;
  const int left = static_cast<int>(extents[0]);
  const int right = static_cast<int>(extents[1]);
  const int top = static_cast<int>(extents[2]);
  const int bottom = static_cast<int>(extents[3]);
  return {inner.x - left, inner.y - top, inner.width + left + right, inner.height + top + bottom};
}

Image XDriver::Capture(const Rect& rect) {
  // The root window's image holds what is on the screen, the program's windows included.
  XImage* ximage = XGetImage(display_, DefaultRootWindow(display_), rect.x, rect.y, rect.width,
                             rect.height, AllPlanes, ZPixmap);
  if (ximage == nullptr) throw std::runtime_error("XGetImage failed for " + ToString(rect));
  auto channel = [](unsigned long pixel, unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
      mask >>= 1;
      ++shift;
    }
    return static_cast<std::uint8_t>(((pixel >> shift) & mask) * 255 / (mask == 0 ? 1 : mask));
  };
  Image image(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) {
      const unsigned long pixel = XGetPixel(ximage, x, y);
      image.Set(x, y,
                {channel(pixel, ximage->red_mask), channel(pixel, ximage->green_mask),
                 channel(pixel, ximage->blue_mask)});
    }
  }
  XDestroyImage(ximage);
  return image;
}

void XDriver::MoveMouse(int x, int y) {
  xdo_move_mouse(xdo_.get(), x, y, 0);
  XSync(display_, False);
}

void XDriver::Click(int x, int y) {
  MoveMouse(x, y);
  xdo_click_window(xdo_.get(), CURRENTWINDOW, 1);
  XSync(display_, False);
}

void XDriver::ClickIn(const Rect& area, const Rect& part) {
  Click(area.x + part.x + part.width / 2, area.y + part.y + part.height / 2);
}

void XDriver::Drag(int from_x, int from_y, int to_x, int to_y) {
  MoveMouse(from_x, from_y);
  xdo_mouse_down(xdo_.get(), CURRENTWINDOW, 1);
  // In steps, as a hand moves, so that whoever follows the pointer sees it go.
  constexpr int kSteps = 8;
  for (int step = 1; step <= kSteps; ++step) {
    std::this_thread::sleep_for(20ms);
    MoveMouse(from_x + (to_x - from_x) * step / kSteps, from_y + (to_y - from_y) * step / kSteps);
  }
  std::this_thread::sleep_for(20ms);
  xdo_mouse_up(xdo_.get(), CURRENTWINDOW, 1);
  XSync(display_, False);
}

bool XDriver::Focus(XWindow window, Millis limit) {
  // A window manager that stacks and decorates the active window is asked first, as a pager
  // asks it; without one the X server's focus is all there is.
  if (HasWindowManager()) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
  }
  return WaitUntil(
      [&] {
        XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
        XSync(display_, False);
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        return focus == window;
      },
      limit);
}

void XDriver::Keys(const std::string& sequence) {
  // xdo takes one chord at a time.
  std::istringstream chords(sequence);
  for (std::string chord; chords >> chord;) {
    if (xdo_send_keysequence_window(xdo_.get(), CURRENTWINDOW, chord.c_str(), 12000) != 0)
      throw std::invalid_argument("no such key: " + chord);
  }
  XSync(display_, False);
}

void XDriver::RequestClose(XWindow window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &event);
  XSync(display_, False);
}

}  // namespace e2e
