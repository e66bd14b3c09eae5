// The program's side of Windows: common controls, the form class and the timer window at start,
// form descriptions from the executable's RCDATA resources, and the message loops. Terminate
// posts WM_QUIT, which also ends any modal dialog's loop that is running at the time.
#include "application.h"

#include <string>

#include "convert.h"
#include "form.h"
#include "win32_api.h"

namespace toolkit::win32 {

// Tab, Shift+Tab and Space on a form go through the dialog manager, as in a dialog.
void RouteMessage(MSG& message) {
  HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (root != nullptr && IsFormWindow(root) && IsDialogMessageW(root, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void Win32ApplicationDriver::Initialize() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&controls);
  RegisterFormClass();
  if (!timer_window_) timer_window_.emplace();
  // A quit that an earlier application of this thread left would end this one's loops at once.
  MSG left;
  while (PeekMessageW(&left, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

std::string Win32ApplicationDriver::ExecutableName() const {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "application";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  if (const std::size_t dot = name.find_last_of(L'.'); dot != std::wstring::npos && dot > 0) {
    name.resize(dot);
  }
  return Narrow(name);
}

std::optional<std::string> Win32ApplicationDriver::FindFormResource(
    std::string_view class_name) const {
  HMODULE module = GetModuleHandleW(nullptr);
  // Resource names are matched without regard to case.
  HRSRC found =
      FindResourceW(module, Widen(class_name).c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (found == nullptr) return std::nullopt;
  HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return std::nullopt;
  return std::string(static_cast<const char*>(bytes), SizeofResource(module, found));
}

void Win32ApplicationDriver::Run() {
  MSG message;
  // A modal loop that met WM_QUIT may have kept it, so the flag ends this loop as well.
  while (!terminating_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    RouteMessage(message);
  }
}

void Win32ApplicationDriver::Terminate() {
  terminating_ = true;
  PostQuitMessage(0);
}

}  // namespace toolkit::win32
