#include "test_seam.h"

#include <string>

#include "application.h"
#include "form.h"
#include "window_name.h"

namespace toolkit::test_seam {

using win32::IsFormWindow;
using win32::kNameProperty;
using win32::RouteMessage;

namespace {

struct Search {
  std::string_view name;
  bool forms_only;
  HWND found = nullptr;
};

// A window that carries the name searched for; of a form's window, when that is what is searched.
BOOL CALLBACK LookAt(HWND window, LPARAM lparam) {
  auto& search = *reinterpret_cast<Search*>(lparam);
  if (search.forms_only && !IsFormWindow(window)) return TRUE;
  const auto* name = static_cast<const std::string*>(GetPropW(window, kNameProperty));
  if (name == nullptr || *name != search.name) return TRUE;
  search.found = window;
  return FALSE;
}

}  // namespace

HWND FormWindow(std::string_view form) {
  Search search{form, true};
  EnumThreadWindows(GetCurrentThreadId(), LookAt, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND ButtonWindow(std::string_view form, std::string_view button) {
  HWND window = FormWindow(form);
  if (window == nullptr) return nullptr;
  Search search{button, false};
  EnumChildWindows(window, LookAt, reinterpret_cast<LPARAM>(&search));
  return search.found;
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

}  // namespace toolkit::test_seam
