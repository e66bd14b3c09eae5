/*
 * Sends each drawing request to the page with the form's id and the whole font, so no font or
 * colour is kept here between calls.
 */
#include "canvas.h"

#include <string>

#include "font.h"
#include "page_calls.h"
#include "page_protocol.h"

namespace toolkit::web {

void WebCanvasDriver::FillRect(const TRect& rect, TColor color) {
  // An empty or inverted rectangle, such as Left 10 and Right 10, never reaches the page.
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  zorbel_canvas_fill(form_, rect.Left, rect.Top, rect.Right, rect.Bottom, color);
}

void WebCanvasDriver::TextOut(int x, int y, std::string_view text, const TFont& font,
                              std::optional<TColor> cell_color) {
  // The flag marks a given cell colour, because 0 alone would also mean black.
  zorbel_canvas_text(form_, x, y, std::string(text).c_str(), font.Name.c_str(), font.Height,
                     FontStyleBits(font), font.Color, cell_color ? 1 : 0, cell_color.value_or(0));
}

TSize WebCanvasDriver::TextExtent(std::string_view text, const TFont& font) {
  const std::string line(text);
  const auto measure = [&](TextMeasure what) {
    return zorbel_canvas_measure(form_, line.c_str(), font.Name.c_str(), font.Height,
                                 FontStyleBits(font), static_cast<int>(what));
  };
  return {measure(TextMeasure::Width), measure(TextMeasure::CellHeight)};
}

}  // namespace toolkit::web
