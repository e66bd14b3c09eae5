// The plainest Win32 program with zorbel's window: its title, place, client size and font, and
// the two buttons with their captions (plain_win32_parts.h), and nothing else; it carries the
// same manifest. What the Windows build is measured against.
#include <windows.h>

#include "plain_win32_parts.h"

namespace {

// Closing the window ends the program in steps: DefWindowProcW answers WM_CLOSE by destroying the
// window, WM_DESTROY then posts the quit message, and that makes GetMessageW in WinMain return 0.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  const plain_win32::Window shown = plain_win32::ShowWindowOfTheForm(
      instance, show, L"PlainWindow", WindowProc, WS_OVERLAPPEDWINDOW, 0, nullptr);
  plain_win32::RunMessageLoop(shown.window);
  DeleteObject(shown.font);
  return 0;
}
