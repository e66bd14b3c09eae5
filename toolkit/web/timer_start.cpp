#include "timer_start.h"

#include "timer_call.h"

namespace toolkit::web {

int StartTimer(int id, int interval_ms) {
  // An interval below the browser's clamp would tick at the clamp; the program's own are longer.
  return platform_call::StartTimer(id, interval_ms < 1 ? 1 : interval_ms);
}

}  // namespace toolkit::web
