/*
 * Reduces the timer call's result to a success flag: id 0 becomes false.
 */
#include "timer_start.h"

#include "timer_call.h"

namespace toolkit::win32 {

bool StartTimer(HWND window, UINT_PTR id, UINT interval_ms) {
  return platform_call::SetTimer(window, id, interval_ms) != 0;
}

}  // namespace toolkit::win32
