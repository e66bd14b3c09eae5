// The Win32 button driver: a BUTTON child control of its form.
#pragma once

#include "toolkit/drivers.h"
#include "toolkit/win32/form.h"

namespace toolkit::win32 {

class Win32ButtonDriver final : public ButtonDriver {
 public:
  Win32ButtonDriver(TButton& button, Win32FormDriver& parent);
  ~Win32ButtonDriver() override;
  Win32ButtonDriver(const Win32ButtonDriver&) = delete;
  Win32ButtonDriver& operator=(const Win32ButtonDriver&) = delete;

  void SetCaption(std::string_view caption) override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetTabOrderAfter(ButtonDriver* previous) override;

  HWND Handle() const { return window_; }

 private:
  HWND window_ = nullptr;
};

}  // namespace toolkit::win32
