// Starts a page interval for the timer `id`; its handle, or 0 when the browser gives none.
#pragma once

namespace toolkit::web {

int StartTimer(int id, int interval_ms);

}  // namespace toolkit::web
