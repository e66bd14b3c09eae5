#include "system_error.h"

#include "convert.h"
#include "toolkit/str_cat.h"

namespace toolkit::win32 {

std::string WithReason(std::string_view what, DWORD error) {
  const auto code = static_cast<unsigned long>(error);
  // A call that failed without setting an error, as one a hook refused may.
  if (error == ERROR_SUCCESS) return StrCat(what, ": the system gave no reason (error 0)");
  wchar_t text[512];
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, text, sizeof text / sizeof *text, nullptr);
  // The system's text ends in a full stop and a line break, which the error's own line has not.
  while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' ||
                        text[length - 1] == L' ' || text[length - 1] == L'.')) {
    --length;
  }
  if (length == 0) return StrCat(what, ": error ", code);
  return StrCat(what, ": ", Narrow(std::wstring_view(text, length)), " (error ", code, ")");
}

}  // namespace toolkit::win32
