// The page's own call that starts a timer, alone in a file of its own, as on every widget set.
#pragma once

namespace toolkit::web::platform_call {

// setInterval: the interval's handle, or 0 when the browser refused it.
int StartTimer(int id, int interval_ms);

}  // namespace toolkit::web::platform_call
