// Tries the displays Qt would try, in its order, before Qt does: the X server by connecting, a
// Wayland compositor by its socket.
#include "display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/exceptions.h"
#include "toolkit/str_cat.h"

namespace toolkit::qt {

namespace {

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The platform plugins Qt will try, in its order: those asked for, else Wayland first in a
// Wayland session and X11 after it.
std::vector<std::string> PlatformsToTry() {
  std::vector<std::string> names;
  if (const std::string_view asked = Env("QT_QPA_PLATFORM"); !asked.empty()) {
    for (const auto part : std::views::split(asked, ';')) {
      const std::string_view entry(part.begin(), part.end());
      names.emplace_back(entry.substr(0, entry.find(':')));
    }
  } else {
    if (!Env("WAYLAND_DISPLAY").empty() || Env("XDG_SESSION_TYPE") == "wayland") {
      names.emplace_back("wayland");
    }
    names.emplace_back("xcb");
  }
  return names;
}

// Why no Wayland compositor can be reached, or nothing when one listens where Qt's plugin looks.
std::optional<std::string> WaylandUnreachable() {
  // A socket handed over by whoever started the program is the compositor's.
  if (!Env("WAYLAND_SOCKET").empty()) return std::nullopt;
  const std::string_view name =
      Env("WAYLAND_DISPLAY").empty() ? "wayland-0" : Env("WAYLAND_DISPLAY");
  std::string path(name);
  if (!name.starts_with('/')) {
    if (Env("XDG_RUNTIME_DIR").empty()) {
      return StrCat("no Wayland compositor: XDG_RUNTIME_DIR is not set");
    }
    path = StrCat(Env("XDG_RUNTIME_DIR"), "/", name);
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) {
    return StrCat("no Wayland compositor: '", path, "' is too long a socket name");
  }
  path.copy(address.sun_path, path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool listening =
      fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) close(fd);
  if (listening) return std::nullopt;
  return StrCat("no Wayland compositor listening on '", path, "'");
}

bool X11Answers() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  return !failed;
}

// Why no X server can be reached, or nothing when one answers.
std::optional<std::string> X11Unreachable() {
  const std::string_view display = Env("DISPLAY");
  if (display.empty()) return "DISPLAY is not set";
  if (X11Answers()) return std::nullopt;
  return StrCat("no X server on '", display, "'");
}

}  // namespace

void RequireDisplay() {
  const std::vector<std::string> platforms = PlatformsToTry();
  if (platforms == std::vector<std::string>{"xcb"} && !Env("DISPLAY").empty()) {
    if (!X11Answers()) throw Exception(StrCat("cannot open display '", Env("DISPLAY"), "'"));
    return;
  }
  std::string line = "cannot open display: ";
  for (std::size_t i = 0; i < platforms.size(); ++i) {
    std::optional<std::string> reason;
    if (platforms[i].starts_with("wayland")) {
      reason = WaylandUnreachable();
    } else if (platforms[i] == "xcb") {
      reason = X11Unreachable();
    } else {
      return;
    }
    if (!reason) return;
    line += StrCat(i == 0 ? "" : ", and ", *reason);
  }
  throw Exception(line);
}

}  // namespace toolkit::qt
