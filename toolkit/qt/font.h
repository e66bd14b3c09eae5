// The core's fonts as Qt's.
#pragma once

#include <QFont>

#include "toolkit/graphics.h"

namespace toolkit::qt {

// The font in pixels at 96 pixels per inch, its height read as TFont::Height says: a negative
// height is the character height, which is what Qt's pixel size measures; a positive one the
// cell height; zero the application's default size.
QFont ToQFont(const TFont& font);

}  // namespace toolkit::qt
