// The Qt button driver.
#pragma once

#include <QPointer>
#include <QPushButton>

#include "form.h"
#include "toolkit/drivers.h"

namespace toolkit::qt {

class QtButtonDriver final : public ButtonDriver {
 public:
  QtButtonDriver(EventSink& button, QtFormDriver& parent);
  ~QtButtonDriver() override;

  void SetName(std::string_view name) override;
  void SetCaption(std::string_view caption) override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetTabOrderAfter(ButtonDriver* previous) override;

 private:
  QtFormDriver& parent_;
  // Guarded: the form's widget deletes its children if it goes first.
  QPointer<QPushButton> widget_;
};

}  // namespace toolkit::qt
