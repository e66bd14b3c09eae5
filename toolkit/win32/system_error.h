// The system's reason for a failed call, said in the system's words, for the errors this widget
// set raises.
#pragma once

#include <string>
#include <string_view>

#include "win32_api.h"

namespace toolkit::win32 {

// "<what>: <the system's text for error> (error N)".
std::string WithReason(std::string_view what, DWORD error);
// The same with the calling thread's last error; call it straight after the failed call.
inline std::string WithSystemReason(std::string_view what) {
  return WithReason(what, GetLastError());
}

}  // namespace toolkit::win32
