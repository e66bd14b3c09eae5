// The Win32 button driver: a BUTTON child control of its form, subclassed with this driver as its
// data, so that the click its form reflects back to it reaches this driver and no other.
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

 private:
  // The control's subclass procedure, with this driver as its data.
  static LRESULT CALLBACK ControlProcedure(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                                           UINT_PTR id, DWORD_PTR driver);

  EventSink& button_;
  std::string name_;       // carried by the control (window_name.h)
  HWND window_ = nullptr;  // null once the control is gone, with its form's window
};

}  // namespace toolkit::win32
