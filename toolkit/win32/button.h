// The Win32 button driver: a BUTTON child control of its form that carries this driver as its
// command target (form.h), so that the click its form hands on reaches this driver and no other.
#pragma once

#include <string>

#include "form.h"
#include "toolkit/drivers.h"

namespace toolkit::win32 {

class Win32ButtonDriver final : public ButtonDriver, private CommandTarget {
 public:
  Win32ButtonDriver(EventSink& button, Win32FormDriver& parent);
  ~Win32ButtonDriver() override;
  Win32ButtonDriver(const Win32ButtonDriver&) = delete;
  Win32ButtonDriver& operator=(const Win32ButtonDriver&) = delete;

  void SetName(std::string_view name) override;
  void SetCaption(std::string_view caption) override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetTabOrderAfter(ButtonDriver* previous) override;

 private:
  void Command(WORD notification) override;
  // The control while it lives and carries this driver; null once its form's window has taken it
  // along, so that nothing is done to a window that is gone or to another that took its handle.
  HWND Control() const;

  EventSink& button_;
  std::string name_;  // carried by the control (window_name.h)
  HWND window_ = nullptr;
};

}  // namespace toolkit::win32
