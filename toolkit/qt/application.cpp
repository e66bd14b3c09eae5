#include "application.h"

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
#include <string>
#include <string_view>

#include "accessibility.h"
#include "convert.h"
#include "display.h"
#include "session_bus.h"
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
