// Takes the place of the system's call that starts a timer at link time (this file's object
// comes before the widget set's library on a test's link line), so that a test can play a
// system with no timer left. Only the call is replaced: the widget set's own StartTimer still
// reads the outcome.
#include <utility>

#include "test_seam.h"
#include "timer_call.h"

namespace toolkit {

namespace {
bool refuse_next_start = false;
}  // namespace

void test_seam::RefuseNextTimer() {
  refuse_next_start = true;
}

UINT_PTR win32::platform_call::SetTimer(HWND window, UINT_PTR id, UINT interval_ms) {
  if (std::exchange(refuse_next_start, false)) {
    SetLastError(ERROR_NOT_ENOUGH_QUOTA);
    return 0;
  }
  return ::SetTimer(window, id, interval_ms, nullptr);
}

}  // namespace toolkit
