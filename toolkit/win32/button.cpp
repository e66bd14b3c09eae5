// Buttons are push-button controls that are tab stops; the form hands their BN_CLICKED to the
// driver the control carries, and the dialog manager in the message loop gives them Tab and Space.
#include "button.h"

#include "convert.h"
#include "system_error.h"
#include "toolkit/exceptions.h"
#include "window_name.h"

namespace toolkit::win32 {

Win32ButtonDriver::Win32ButtonDriver(EventSink& button, Win32FormDriver& parent) : button_(button) {
  window_ = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                            0, 0, 0, 0, parent.Handle(),
                            reinterpret_cast<HMENU>(INT_PTR{parent.NewControlId()}),
                            GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) throw EOutOfResources(WithSystemReason("Cannot create a button"));
  CarryCommandTarget(window_, this);
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(parent.ControlFont()), FALSE);
}

Win32ButtonDriver::~Win32ButtonDriver() {
  HWND control = Control();
  if (control == nullptr) return;
  // Nothing reaches this driver while the control goes.
  CarryCommandTarget(control, nullptr);
  DropName(control);
  DestroyWindow(control);
}

HWND Win32ButtonDriver::Control() const {
  const bool ours = window_ != nullptr && IsWindow(window_) &&
                    CommandTargetOf(window_) == static_cast<const CommandTarget*>(this);
  return ours ? window_ : nullptr;
}

void Win32ButtonDriver::Command(WORD notification) {
  if (notification == BN_CLICKED) DispatchEvent(button_, PlatformEvent::Click);
}

void Win32ButtonDriver::SetName(std::string_view name) {
  name_ = name;
  if (HWND control = Control()) CarryName(control, name_);
}

void Win32ButtonDriver::SetCaption(std::string_view caption) {
  if (HWND control = Control()) SetWindowTextW(control, Widen(caption).c_str());
}

void Win32ButtonDriver::SetBounds(int left, int top, int width, int height) {
  if (HWND control = Control()) {
    SetWindowPos(control, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Win32ButtonDriver::SetTabOrderAfter(ButtonDriver* previous) {
  HWND control = Control();
  if (control == nullptr) return;
  // The dialog manager tabs in z-order.
  HWND after =
      previous != nullptr ? static_cast<Win32ButtonDriver*>(previous)->Control() : HWND_TOP;
  if (after == nullptr) return;
  SetWindowPos(control, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace toolkit::win32
