/*
 * Packs the styles into one int for the page: bold with underline gives 5.
 */
#include "font.h"

namespace toolkit::web {

int FontStyleBits(const TFont& font) {
  return (font.Style.Contains(fsBold) ? 1 : 0) | (font.Style.Contains(fsItalic) ? 2 : 0) |
         (font.Style.Contains(fsUnderline) ? 4 : 0) | (font.Style.Contains(fsStrikeOut) ? 8 : 0);
}

}  // namespace toolkit::web
