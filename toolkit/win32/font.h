// The core's fonts as GDI's.
#pragma once

#include <string>

#include "gdi.h"
#include "toolkit/graphics.h"

namespace toolkit::win32 {

// The face of the system's message font, which dialogs and buttons show.
const std::wstring& DefaultFaceName();

// A font of `font`'s face (the default one when it names none), height, weight and styles.
UniqueFont CreateFontFrom(const TFont& font);

}  // namespace toolkit::win32
