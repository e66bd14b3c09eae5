// The system's own call that starts a timer, alone in a file of its own: test automation puts a
// system with no timer left in its place at link time, and every line around the call stays the
// widget set's own.
#pragma once

#include "win32_api.h"

namespace toolkit::win32::platform_call {

// SetTimer with no callback: the timer's id, or 0 with the reason in GetLastError.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT interval_ms);

}  // namespace toolkit::win32::platform_call
