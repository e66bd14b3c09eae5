/*
 * Derives settings text and cell size from a font.
 */
#include "font.h"

#include <algorithm>
#include <cstdlib>

namespace toolkit::headless {

std::string FontSetting(const TFont& font) {
  return "font " + font.Name + " " + std::to_string(font.Height);
}

TSize CellOf(const TFont& font) {
  // At least 1, so Height 0 gives a cell 0 by 1.
  const int height = std::max(1, std::abs(font.Height));
  return {height / 2, height};
}

}  // namespace toolkit::headless
