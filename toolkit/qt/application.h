// The Qt application driver: owns the QApplication and its event loop.
#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <thread>

#include "toolkit/drivers.h"
#include "translations.h"

namespace toolkit::qt {

class QtApplicationDriver final : public ApplicationDriver {
 public:
  QtApplicationDriver() = default;
  QtApplicationDriver(const QtApplicationDriver&) = delete;
  QtApplicationDriver& operator=(const QtApplicationDriver&) = delete;
  ~QtApplicationDriver() override;

  void Initialize() override;
  std::string ExecutableName() const override;
  std::optional<std::string> FindFormResource(std::string_view class_name) const override;
  void Run() override;
  void Terminate() override;

  // The drivers made on this application (drivers.cpp).
  std::unique_ptr<MessageBoxDriver> NewMessageBoxDriver() override;
  std::unique_ptr<FormDriver> NewFormDriver(EventSink& form) override;
  std::unique_ptr<ButtonDriver> NewButtonDriver(EventSink& button, FormDriver& parent) override;
  std::unique_ptr<TimerDriver> NewTimerDriver(EventSink& timer) override;
  std::unique_ptr<CanvasDriver> NewCanvasDriver(FormDriver& form) override;
  std::unique_ptr<ColorDialogDriver> NewColorDialogDriver(FormDriver& owner) override;

 private:
  // QApplication keeps references to these. The program takes no arguments, so Qt is given none
  // of the command line either, only the executable's name, which names the application and
  // its windows' class.
  int argc_ = 1;
  std::string program_name_;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> app_;
  // Goes before the application it is installed in.
  std::unique_ptr<QtTranslations> translations_;
  // Joined before the application goes (see session_bus.h).
  std::jthread session_bus_;
};

}  // namespace toolkit::qt
