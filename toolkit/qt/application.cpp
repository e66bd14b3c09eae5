#include "application.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "accessibility.h"
#include "convert.h"
#include "session_bus.h"
#include "toolkit/exceptions.h"
#include "toolkit/str_cat.h"
#include "wayland_rest.h"

namespace toolkit::qt {

namespace {

void SetWindowIcon() {
  // The icon travels as raw pixels: decoding an image file would make Qt look through its
  // image-format and icon-engine plugins at start-up.
  constexpr int kSide = 64;
  QResource resource(QStringLiteral(":/application/icon.rgba"));
  if (!resource.isValid()) return;
  const QByteArray pixels = resource.uncompressedData();
  if (pixels.size() != kSide * kSide * 4) return;
  const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), kSide, kSide,
                     QImage::Format_RGBA8888);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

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

// Qt ends the process with an abort when no platform plugin it tries can connect, so the
// displays it would try are tried first: finding none is an error like any other start-up error,
// one line naming each place tried. Platforms other than Wayland and X11 are left to Qt.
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

// Qt ends the process with exit(1) when the X server goes away, after a warning of its own that
// does not say which display was lost. While the connection is broken, this says it instead, in
// the form of the program's other errors; every other message goes out as Qt would write it.
void WriteMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  auto* x11 =
      qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection != nullptr && xcb_connection_has_error(connection) != 0) {
    std::fprintf(stderr, "%s: lost the connection to display '%s'\n",
                 QCoreApplication::applicationName().toLocal8Bit().constData(),
                 std::string(Env("DISPLAY")).c_str());
    return;
  }
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

}  // namespace

QtApplicationDriver::~QtApplicationDriver() {
  if (app_ == nullptr) return;
  translations_.reset();
  // The forms are gone and no event loop runs again: Qt's Wayland display may go without hanging.
  BringWaylandToRest();
  app_.reset();
}

void QtApplicationDriver::Initialize() {
  if (QCoreApplication::instance() != nullptr) return;
  RequireDisplay();
  program_name_ = ExecutableName();
  argv_[0] = program_name_.data();
  qInstallMessageHandler(WriteMessage);
  ForgoALaunchedSessionBus();
  app_ = std::make_unique<QApplication>(argc_, argv_);
  session_bus_ = ConnectSessionBusAhead();
  QApplication::setApplicationName(QString::fromStdString(program_name_));
  // The core decides when the program ends: when its main form closes.
  QApplication::setQuitOnLastWindowClosed(false);
  translations_ = std::make_unique<QtTranslations>(QLocale::system());
  InstallAccessibility();
  SetWindowIcon();
}

std::string QtApplicationDriver::ExecutableName() const {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("application") : exe.stem().string();
}

std::optional<std::string> QtApplicationDriver::FindFormResource(
    std::string_view class_name) const {
  QFile file(QStringLiteral(":/forms/") + ToQString(class_name));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

void QtApplicationDriver::Run() {
  QApplication::exec();
}

void QtApplicationDriver::Terminate() {
  // Leaves the main loop and every nested one, such as an open modal dialog's.
  QCoreApplication::exit(0);
}

}  // namespace toolkit::qt
