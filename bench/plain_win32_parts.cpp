// The plain Win32 programs' window and loop behind plain_win32_parts.h.
#include "plain_win32_parts.h"

#include "plain_win32_layout.h"

namespace plain_win32 {

namespace {

void AddButton(HWND parent, const wchar_t* caption, int id, Box box, HFONT font) {
  HWND button = CreateWindowExW(0, L"BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP, box.x,
                                box.y, box.width, box.height, parent,
                                reinterpret_cast<HMENU>(INT_PTR{id}), nullptr, nullptr);
  // The button uses the font without taking it over, so the handle has to outlive both buttons.
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

}  // namespace

HFONT Font(int height, int weight) {
  // A negative height asks for the character height, without internal leading, where a positive
  // one would mean the whole cell: Font(21, FW_BOLD) passes -21.
  return CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
}

Window ShowWindowOfTheForm(HINSTANCE instance, int show, const wchar_t* class_name,
                           WNDPROC procedure, DWORD style, int go_id, void* param) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  // A class background given as a system colour is its index plus one, which keeps index 0
  // distinct from no brush.
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = class_name;
  RegisterClassW(&window_class);

  // The box holds the client size, 553 by 403, while CreateWindowW takes the outer size.
  // AdjustWindowRect moves left and top below zero, hence the subtractions for width and height.
  RECT frame{0, 0, kWindow.width, kWindow.height};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  HWND window =
      CreateWindowW(class_name, kTitle, style, kWindow.x, kWindow.y, frame.right - frame.left,
                    frame.bottom - frame.top, nullptr, nullptr, instance, param);
  HFONT font = Font(-kFontHeight, FW_NORMAL);
  AddButton(window, kGoCaption, go_id, kGoButton, font);
  AddButton(window, kColourCaption, 0, kColourButton, font);
  ShowWindow(window, show);
  return {window, font};
}

void RunMessageLoop(HWND window) {
  MSG message;
  // GetMessageW gives 0 for WM_QUIT and -1 on an error, so testing for non-zero would go on with
  // an unfilled message.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // This is what makes Tab move between the WS_TABSTOP buttons. A message it handled must not be
    // dispatched again.
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace plain_win32
