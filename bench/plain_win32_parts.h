// What the two plain Win32 programs share: zorbel's window, as plain_win32_layout.h has it, with
// its two buttons in the form's font, and the message loop.
#pragma once

#include <windows.h>

namespace plain_win32 {

// A Tahoma font `height` pixels tall.
HFONT Font(int height, int weight);

struct Window {
  HWND window;
  HFONT font;  // the buttons'; the caller deletes it once the loop has ended
};

// Registers `class_name` for `procedure` and shows the window in `style`, its buttons in the
// form's font, GO with the control id `go_id`. `param` reaches the procedure's WM_NCCREATE.
Window ShowWindowOfTheForm(HINSTANCE instance, int show, const wchar_t* class_name,
                           WNDPROC procedure, DWORD style, int go_id, void* param);

// Dispatches the window's messages until WM_QUIT.
void RunMessageLoop(HWND window);

}  // namespace plain_win32
