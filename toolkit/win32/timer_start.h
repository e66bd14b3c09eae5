// Starting a Windows timer, the one call of the timer driver that asks the system for something
// it may refuse. It has a file of its own so that test automation can put a system with no timer
// left in its place at link time.
#pragma once

#include "win32_api.h"

namespace toolkit::win32 {

// Starts or restarts the timer `id` of `window`; false when the system refused it.
bool StartTimer(HWND window, UINT_PTR id, UINT interval_ms);

}  // namespace toolkit::win32
