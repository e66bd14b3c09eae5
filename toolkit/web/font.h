// The core's fonts as the page's calls take them: the family ("" the page's own), the height as
// TFont has it, and the style's bits.
#pragma once

#include "toolkit/graphics.h"

namespace toolkit::web {

int FontStyleBits(const TFont& font);

}  // namespace toolkit::web
