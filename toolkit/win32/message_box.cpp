// Message and error boxes are the system's MessageBoxW, modal over the owner form (over the whole
// program when there is none). Their modal loops go on delivering timer ticks.
#include "toolkit/win32/message_box.h"

#include <string>

#include "toolkit/win32/convert.h"
#include "toolkit/win32/form.h"

namespace toolkit::win32 {

namespace {

int Show(FormDriver* owner, std::string_view caption, const std::wstring& text, UINT type) {
  HWND owner_window = owner != nullptr ? static_cast<Win32FormDriver*>(owner)->Handle() : nullptr;
  if (owner_window == nullptr) type |= MB_TASKMODAL;
  return MessageBoxW(owner_window, text.c_str(), Widen(caption).c_str(), type);
}

}  // namespace

void Win32MessageBoxDriver::ShowMessage(FormDriver* owner, std::string_view caption,
                                        std::string_view text) {
  Show(owner, caption, Widen(text), MB_OK);
}

ErrorChoice Win32MessageBoxDriver::ShowError(FormDriver* owner, std::string_view caption,
                                             std::string_view text, bool can_end) {
  if (!can_end) {
    Show(owner, caption, Widen(text), MB_OK | MB_ICONERROR);
    return ErrorChoice::GoOn;
  }
  const std::wstring message =
      Widen(text) + L"\n\nPress OK to go on, or Cancel to end the program.";
  const int answer = Show(owner, caption, message, MB_OKCANCEL | MB_ICONERROR | MB_DEFBUTTON1);
  return answer == IDCANCEL ? ErrorChoice::EndProgram : ErrorChoice::GoOn;
}

}  // namespace toolkit::win32
