// Buttons are push-button controls that are tab stops; the form reflects their BN_CLICKED back to
// them, and the dialog manager in the message loop gives them Tab and Space.
#include "button.h"

#include "convert.h"
#include "toolkit/exceptions.h"
#include "window_name.h"

namespace toolkit::win32 {

Win32ButtonDriver::Win32ButtonDriver(EventSink& button, Win32FormDriver& parent) : button_(button) {
  window_ = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                            0, 0, 0, 0, parent.Handle(),
                            reinterpret_cast<HMENU>(INT_PTR{parent.NewControlId()}),
                            GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) throw EOutOfResources("Cannot create a button");
  if (!SetWindowSubclass(window_, ControlProcedure, 0, reinterpret_cast<DWORD_PTR>(this))) {
    DestroyWindow(window_);
    throw EOutOfResources("Cannot take a button's clicks");
  }
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(parent.ControlFont()), FALSE);
}

Win32ButtonDriver::~Win32ButtonDriver() {
  if (window_ == nullptr) return;
  // Nothing reaches this driver while the control goes.
  RemoveWindowSubclass(window_, ControlProcedure, 0);
  DropName(window_);
  DestroyWindow(window_);
}

LRESULT CALLBACK Win32ButtonDriver::ControlProcedure(HWND control, UINT message, WPARAM wparam,
                                                     LPARAM lparam, UINT_PTR /*id*/,
                                                     DWORD_PTR driver) {
  auto& self = *reinterpret_cast<Win32ButtonDriver*>(driver);
  switch (message) {
    case kReflectedCommand:
      if (HIWORD(wparam) == BN_CLICKED) DispatchEvent(self.button_, PlatformEvent::Click);
      return 0;
    case WM_NCDESTROY:
      // The form's window took the control with it: the driver has none left to look after.
      RemoveWindowSubclass(control, ControlProcedure, 0);
      DropName(control);
      self.window_ = nullptr;
      break;
    default:
      break;
  }
  return DefSubclassProc(control, message, wparam, lparam);
}

void Win32ButtonDriver::SetName(std::string_view name) {
  name_ = name;
  if (window_ != nullptr) CarryName(window_, name_);
}

void Win32ButtonDriver::SetCaption(std::string_view caption) {
  if (window_ != nullptr) SetWindowTextW(window_, Widen(caption).c_str());
}

void Win32ButtonDriver::SetBounds(int left, int top, int width, int height) {
  if (window_ == nullptr) return;
  SetWindowPos(window_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32ButtonDriver::SetTabOrderAfter(ButtonDriver* previous) {
  if (window_ == nullptr) return;
  // The dialog manager tabs in z-order.
  HWND after = previous != nullptr ? static_cast<Win32ButtonDriver*>(previous)->window_ : HWND_TOP;
  if (after == nullptr) return;
  SetWindowPos(window_, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace toolkit::win32
