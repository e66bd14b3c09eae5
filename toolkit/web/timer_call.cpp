/*
 * Forwards the interval to the page unclamped; the caller raises values below 1.
 */
#include "timer_call.h"

#include "page_calls.h"

namespace toolkit::web::platform_call {

int StartTimer(int id, int interval_ms) {
  return zorbel_timer_start(id, interval_ms);
}

}  // namespace toolkit::web::platform_call
