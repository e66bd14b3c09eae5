// What test automation may reach of the Win32 widget set, and nothing else may: the native
// windows of forms and buttons, found by the component names they carry, the message queue, and
// a timer the system refuses. Built into a test-only library; the program never links it.
// Everything of a seam is in namespace toolkit::test_seam, which the test of what ships looks for.
#pragma once

#include <string_view>

// A window's handle as the Windows headers declare it, which a test need not include first.
struct HWND__;
using HWND = HWND__*;

namespace toolkit::test_seam {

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

}  // namespace toolkit::test_seam
