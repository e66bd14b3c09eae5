#include "test_seam.h"

#include <string>

#include "application.h"
#include "form.h"

namespace toolkit::win32 {

namespace {

struct Search {
  std::string_view name;
  HWND found = nullptr;
};

BOOL CALLBACK LookAt(HWND window, LPARAM lparam) {
  auto& search = *reinterpret_cast<Search*>(lparam);
  if (const Win32FormDriver* driver = FormDriverOf(window);
      driver != nullptr && driver->Name() == search.name) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND FormWindow(std::string_view form) {
  Search search{form};
  EnumThreadWindows(GetCurrentThreadId(), LookAt, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND ButtonWindow(std::string_view form, std::string_view button) {
  HWND window = FormWindow(form);
  const Win32FormDriver* driver = window != nullptr ? FormDriverOf(window) : nullptr;
  return driver != nullptr ? driver->ButtonWindow(button) : nullptr;
}

void ProcessEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    RouteMessage(message);
  }
}

void WaitForEvents() {
  // Bounded: once the application is ending only WM_QUIT may be left, which wakes no wait.
  MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  ProcessEvents();
}

}  // namespace toolkit::win32
