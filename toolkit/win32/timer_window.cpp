// Each timer is a SetTimer timer of the timer window whose id is its driver's address, so
// WM_TIMER leads straight to the driver with no list to keep. A driver kills its timer before it
// goes, and a killed timer gives no more WM_TIMER: the system makes the message only when a loop
// asks for one.
#include "timer_window.h"

#include "timer.h"
#include "toolkit/exceptions.h"

namespace toolkit::win32 {

namespace {

constexpr wchar_t kTimerWindowClass[] = L"ToolkitTimerWindow";

LRESULT CALLBACK TimerWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER && wparam != 0) {
    Win32TimerDriver::OfId(wparam).Ticked();
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void RegisterTimerWindowClass() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  if (GetClassInfoExW(instance, kTimerWindowClass, &window_class)) return;
  window_class.lpfnWndProc = TimerWindowProcedure;
  window_class.hInstance = instance;
  window_class.lpszClassName = kTimerWindowClass;
  if (RegisterClassExW(&window_class) == 0) {
    throw EOutOfResources("Cannot register the window class of timers");
  }
}

}  // namespace

TimerWindow::TimerWindow() {
  RegisterTimerWindowClass();
  window_ = CreateWindowExW(0, kTimerWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) throw EOutOfResources("Cannot create the window that timers tick on");
}

TimerWindow::~TimerWindow() {
  // Its timers go with it.
  DestroyWindow(window_);
}

HWND FindTimerWindow() {
  const DWORD thread = GetCurrentThreadId();
  HWND window = nullptr;
  // Other programs' timer windows are message-only windows too; ours is this thread's.
  while ((window = FindWindowExW(HWND_MESSAGE, window, kTimerWindowClass, nullptr)) != nullptr) {
    if (GetWindowThreadProcessId(window, nullptr) == thread) return window;
  }
  return nullptr;
}

}  // namespace toolkit::win32
