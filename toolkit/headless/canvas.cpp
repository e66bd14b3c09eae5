/*
 * Turns each drawing call into one line of text on the form, and measures text from the font
 * alone.
 */
#include "canvas.h"

#include <cstdio>
#include <string>

#include "font.h"
#include "toolkit/str_cat.h"

namespace toolkit::headless {

namespace {

// Digits follow TColor's layout, blue first: clRed gives 0000FF. The mask keeps a negative colour
// to six digits.
std::string Hex(TColor color) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(color) & 0xFFFFFFu);
  return text;
}

}  // namespace

void HeadlessCanvasDriver::FillRect(const TRect& rect, TColor color) {
  form_.drawing.push_back(StrCat("FillRect ", rect.Left, ",", rect.Top, ",", rect.Right, ",",
                                 rect.Bottom, " ", Hex(color)));
}

void HeadlessCanvasDriver::TextOut(int x, int y, std::string_view text, const TFont& font,
                                   std::optional<TColor> cell_color) {
  form_.drawing.push_back(StrCat("TextOut ", x, ",", y, " '", text, "' ", Hex(font.Color),
                                 cell_color ? " on " + Hex(*cell_color) : std::string()));
}

// Counts bytes, not characters: "abc" at Height -20 measures 30 by 20, and a two-byte UTF-8
// character takes two cells.
TSize HeadlessCanvasDriver::TextExtent(std::string_view text, const TFont& font) {
  const TSize cell = CellOf(font);
  return {static_cast<int>(text.size()) * cell.cx, cell.cy};
}

}  // namespace toolkit::headless
