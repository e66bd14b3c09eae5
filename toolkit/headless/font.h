// The core's fonts as the headless widget set keeps them: a line of a widget's settings, and a
// fixed cell that makes every measure exact.
#pragma once

#include <string>

#include "toolkit/graphics.h"

namespace toolkit::headless {

// "font Tahoma -20": the face and the height as TFont has them.
std::string FontSetting(const TFont& font);

// A character's cell: half the font's height wide, its height high.
TSize CellOf(const TFont& font);

}  // namespace toolkit::headless
