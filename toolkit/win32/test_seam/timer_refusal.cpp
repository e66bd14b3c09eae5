// Takes the place of the widget set's own StartTimer at link time (this file's object comes
// before the widget set's library on a test's link line), so that a test can play a system with
// no timer left.
#include <utility>

#include "test_seam.h"
#include "timer_start.h"

namespace toolkit::win32 {

namespace {
bool refuse_next_start = false;
}  // namespace

void RefuseNextTimer() {
  refuse_next_start = true;
}

bool StartTimer(HWND window, UINT_PTR id, UINT interval_ms) {
  if (std::exchange(refuse_next_start, false)) {
    SetLastError(ERROR_NOT_ENOUGH_QUOTA);
    return false;
  }
  return SetTimer(window, id, interval_ms, nullptr) != 0;
}

}  // namespace toolkit::win32
