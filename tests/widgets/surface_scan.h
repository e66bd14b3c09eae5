// Reading a form's client area back as the window shows it, to see what the program drew where.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "toolkit/form.h"
#include "toolkit/graphics.h"

// The cell that TextOut fills for `text` at (x, y) in the canvas's current font.
toolkit::TRect CellAt(toolkit::TForm& form, int x, int y, std::string_view text);

// Whether some pixel of `area` is exactly `colour`.
bool Shows(toolkit::TForm& form, const toolkit::TRect& area, toolkit::TColor colour);

// Empty when every pixel of `within` (the whole client area if not given) outside `except` is
// `expected`; otherwise says which pixel is not. The buttons' areas are skipped: they are not
// the canvas's to draw on.
std::string StrayPixel(toolkit::TForm& form, toolkit::TColor expected,
                       const std::optional<toolkit::TRect>& except = std::nullopt,
                       const std::optional<toolkit::TRect>& within = std::nullopt);

// The smallest rectangle holding both.
toolkit::TRect Union(const toolkit::TRect& a, const toolkit::TRect& b);

// The smallest rectangle holding every pixel where red stands out, text edges included.
std::optional<toolkit::TRect> RedBounds(toolkit::TForm& form);
// The smallest rectangle holding every pixel that is exactly `colour`.
std::optional<toolkit::TRect> BoundsOf(toolkit::TForm& form, toolkit::TColor colour);

namespace toolkit {
// For readable test failures.
void PrintTo(const TRect& r, std::ostream* out);
}  // namespace toolkit
