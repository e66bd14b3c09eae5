// The window of the plain Win32 programs, as the program's form has it. Restated here, as the
// cross build runs no tool of its own to read the form: the Linux tree's layout test checks each
// value against the form (tests/layout).
#pragma once

namespace plain_win32 {

struct Box {
  int x;
  int y;
  int width;
  int height;
};

inline constexpr wchar_t kTitle[] = L"Trial Program for Zorbel";
// Its place on the screen and its client area's size.
inline constexpr Box kWindow{187, 208, 553, 403};
inline constexpr int kFontHeight = -20;
inline constexpr wchar_t kGoCaption[] = L"GO";
inline constexpr Box kGoButton{400, 320, 105, 55};
inline constexpr wchar_t kColourCaption[] = L"choose background colour";
inline constexpr Box kColourButton{32, 336, 287, 38};

}  // namespace plain_win32
