#include "timer_start.h"

namespace toolkit::win32 {

bool StartTimer(HWND window, UINT_PTR id, UINT interval_ms) {
  return SetTimer(window, id, interval_ms, nullptr) != 0;
}

}  // namespace toolkit::win32
