// Starting a Windows timer, the one step of the timer driver that asks the system for something
// it may refuse, and how a refusal shows.
#pragma once

#include "win32_api.h"

namespace toolkit::win32 {

// Starts or restarts the timer `id` of `window`; false when the system refused it.
bool StartTimer(HWND window, UINT_PTR id, UINT interval_ms);

}  // namespace toolkit::win32
