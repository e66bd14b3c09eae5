// The Win32 button driver: a BUTTON child control of its form, which hands the button's clicks
// back to this driver by control id.
#pragma once

#include <string>

#include "form.h"
#include "toolkit/drivers.h"

namespace toolkit::win32 {

class Win32ButtonDriver final : public ButtonDriver {
 public:
  Win32ButtonDriver(EventSink& button, Win32FormDriver& parent);
  ~Win32ButtonDriver() override;
  Win32ButtonDriver(const Win32ButtonDriver&) = delete;
  Win32ButtonDriver& operator=(const Win32ButtonDriver&) = delete;

  void SetName(std::string_view name) override;
  void SetCaption(std::string_view caption) override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetTabOrderAfter(ButtonDriver* previous) override;

  const std::string& Name() const { return name_; }
  // The form's window got BN_CLICKED from this button.
  void Clicked() { DispatchEvent(button_, PlatformEvent::Click); }

 private:
  EventSink& button_;
  Win32FormDriver& parent_;
  std::string name_;
  int id_ = 0;
  HWND window_ = nullptr;
};

}  // namespace toolkit::win32
