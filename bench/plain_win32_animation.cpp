// The plainest Win32 program that runs zorbel's animation: the window of plain_win32_window.cpp,
// a 20 ms SetTimer, and per tick the two TextOutW calls with an opaque background on the window's
// DC, as the Windows build draws. What its ticks are measured against.
#include <windows.h>

#include "plain_win32_layout.h"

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

HWND AddButton(HWND parent, const wchar_t* caption, int id, plain_win32::Box box, HFONT font) {
  HWND button = CreateWindowExW(0, L"BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP, box.x,
                                box.y, box.width, box.height, parent,
                                reinterpret_cast<HMENU>(INT_PTR{id}), nullptr, nullptr);
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return button;
}

HFONT Font(int height, int weight) {
  return CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  using namespace plain_win32;
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = L"PlainAnimation";
  RegisterClassW(&window_class);

  Animation animation;
  animation.font = Font(21, FW_BOLD);  // 16 points at 96 pixels an inch
  RECT frame{0, 0, kWindow.width, kWindow.height};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  // Drawing on the window's DC outside WM_PAINT would paint over the buttons without
  // WS_CLIPCHILDREN (the clear at GO wipes them), as the program's form has it too.
  HWND window = CreateWindowW(L"PlainAnimation", kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              kWindow.x, kWindow.y, frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, nullptr, instance, &animation);
  HFONT font = Font(-kFontHeight, FW_NORMAL);
  AddButton(window, kGoCaption, kGo, kGoButton, font);
  AddButton(window, kColourCaption, 0, kColourButton, font);
  ShowWindow(window, show);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DeleteObject(animation.font);
  DeleteObject(font);
  return 0;
}
