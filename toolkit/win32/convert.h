// Conversions at the Win32 boundary: UTF-8 strings of the core to UTF-16 for the W functions and
// back, and core colours to COLORREF.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/graphics.h"
#include "win32_api.h"

namespace toolkit::win32 {

inline std::wstring Widen(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

inline std::string Narrow(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

// TColor already has COLORREF's 0x00BBGGRR layout; only the top byte is cleared.
inline COLORREF ToColorRef(TColor color) {
  return static_cast<COLORREF>(color) & 0x00FFFFFFu;
}

}  // namespace toolkit::win32
