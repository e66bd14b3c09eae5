#include "toolkit/qt/application.h"

#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <filesystem>

#include "toolkit/qt/convert.h"

namespace toolkit::qt {

void QtApplicationDriver::Initialize() {
  if (QCoreApplication::instance() != nullptr) return;
  program_name_ = ExecutableName();
  argv_[0] = program_name_.data();
  app_ = std::make_unique<QApplication>(argc_, argv_);
  QApplication::setApplicationName(QString::fromStdString(program_name_));
  // The core decides when the program ends: when its main form closes.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/application/icon.png")));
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

void QtApplicationDriver::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtApplicationDriver::HandleMessage() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace toolkit::qt
