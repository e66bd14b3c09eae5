// A widget set raises; it never tells the user itself, so nothing it sees offers a way to. Compiled
// as a widget-set file, this must not build.
#include "toolkit/drivers.h"
#include "toolkit/exceptions.h"

void SayItOnStandardError() {
  toolkit::ReportUnshown("caption", "told by a driver");
}
