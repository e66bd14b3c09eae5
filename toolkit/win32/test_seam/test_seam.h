// What test automation may reach of the Win32 widget set, and nothing else may: the native
// windows of forms and buttons, found by the component names they carry, the message queue, and
// a timer the system refuses. Built into a test-only library; the program never links it.
#pragma once

#include <string_view>

#include "../win32_api.h"

namespace toolkit::win32 {

// The top-level window of the form named `form` on this thread, or null.
HWND FormWindow(std::string_view form);

// The child window of the button named `button` on the form named `form`, or null.
HWND ButtonWindow(std::string_view form, std::string_view button);

// The next timer started in this process is refused, as when the system has none left.
void RefuseNextTimer();

// Dispatches the messages already waiting, then returns; leaves WM_QUIT for the program's loop.
void ProcessEvents();
// Waits a moment for a message and dispatches what is waiting.
void WaitForEvents();

}  // namespace toolkit::win32
