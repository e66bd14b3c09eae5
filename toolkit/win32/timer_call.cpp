/*
 * Starts a system timer whose ticks arrive as WM_TIMER messages to the window.
 */
#include "timer_call.h"

namespace toolkit::win32::platform_call {

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT interval_ms) {
  return ::SetTimer(window, id, interval_ms, nullptr);
}

}  // namespace toolkit::win32::platform_call
