// Buttons are push-button controls that are tab stops; the form hands their BN_CLICKED back to
// the driver, and the dialog manager in the message loop gives them Tab and Space.
#include "button.h"

#include "convert.h"
#include "toolkit/exceptions.h"

namespace toolkit::win32 {

Win32ButtonDriver::Win32ButtonDriver(EventSink& button, Win32FormDriver& parent)
    : button_(button), parent_(parent), id_(parent.AddButton(*this)) {
  window_ = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                            0, 0, 0, 0, parent.Handle(), reinterpret_cast<HMENU>(INT_PTR{id_}),
                            GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) {
    parent_.RemoveButton(id_);
    throw EOutOfResources("Cannot create a button");
  }
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(parent.ControlFont()), FALSE);
}

Win32ButtonDriver::~Win32ButtonDriver() {
  parent_.RemoveButton(id_);
  // The form's window takes its children with it if it went first.
  if (IsWindow(window_)) DestroyWindow(window_);
}

void Win32ButtonDriver::SetName(std::string_view name) {
  name_ = name;
}

void Win32ButtonDriver::SetCaption(std::string_view caption) {
  SetWindowTextW(window_, Widen(caption).c_str());
}

void Win32ButtonDriver::SetBounds(int left, int top, int width, int height) {
  SetWindowPos(window_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32ButtonDriver::SetTabOrderAfter(ButtonDriver* previous) {
  // The dialog manager tabs in z-order.
  HWND after = previous != nullptr ? static_cast<Win32ButtonDriver*>(previous)->window_ : HWND_TOP;
  SetWindowPos(window_, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace toolkit::win32
