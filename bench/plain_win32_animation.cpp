// The plainest Win32 program that runs zorbel's animation: the window of plain_win32_window.cpp,
// a 20 ms SetTimer, and per tick the two TextOutW calls with an opaque background on the window's
// DC, as the Windows build draws. What its ticks are measured against.
#include <windows.h>

#include "plain_win32_parts.h"

namespace {

constexpr UINT_PTR kTimer = 1;
constexpr int kGo = 1;

// What the window draws, kept with the window.
struct Animation {
  HFONT font = nullptr;
  int x = 0;
  int y = 0;
};

Animation& Of(HWND window) {
  return *reinterpret_cast<Animation*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void Text(HWND window, const wchar_t* text, COLORREF colour) {
  const Animation& a = Of(window);
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, a.font);
  SetTextColor(dc, colour);
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(255, 255, 255));
  TextOutW(dc, a.x, a.y, text, lstrlenW(text));
  SelectObject(dc, old);
  ReleaseDC(window, dc);
}

void Go(HWND window) {
  HDC dc = GetDC(window);
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ReleaseDC(window, dc);
  Of(window).x = 0;
  Of(window).y = 0;
  SetTimer(window, kTimer, 20, nullptr);
}

void Tick(HWND window) {
  Text(window, L"Hello", RGB(255, 255, 255));
  Animation& a = Of(window);
  a.x += 4;
  a.y += 2;
  if (a.x < 200) {
    Text(window, L"Hello", RGB(255, 0, 0));
  } else {
    KillTimer(window, kTimer);
    Text(window, L"Hello from Zorbel", RGB(255, 0, 0));
  }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrW(
          window, GWLP_USERDATA,
          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
      return DefWindowProcW(window, message, wparam, lparam);
    case WM_COMMAND:
      if (LOWORD(wparam) == kGo && HIWORD(wparam) == BN_CLICKED) Go(window);
      return 0;
    case WM_TIMER:
      if (wparam == kTimer) Tick(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  Animation animation;
  animation.font = plain_win32::Font(21, FW_BOLD);  // 16 points at 96 pixels an inch
  // Drawing on the window's DC outside WM_PAINT would paint over the buttons without
  // WS_CLIPCHILDREN (the clear at GO wipes them), as the program's form has it too.
  const plain_win32::Window shown =
      plain_win32::ShowWindowOfTheForm(instance, show, L"PlainAnimation", WindowProc,
                                       WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, kGo, &animation);
  plain_win32::RunMessageLoop(shown.window);
  DeleteObject(animation.font);
  DeleteObject(shown.font);
  return 0;
}
