// Canvas drawing with GDI on the form window's DC, outside WM_PAINT: what the system repaints
// later shows the window's background again, as on the platform's own canvases.
#include "canvas.h"

#include "convert.h"
#include "font.h"

namespace toolkit::win32 {

HBRUSH Win32CanvasDriver::Brush(TColor color) {
  if (!brush_ || brush_color_ != color) {
    brush_.reset(CreateSolidBrush(ToColorRef(color)));
    brush_color_ = color;
  }
  return brush_.get();
}

HFONT Win32CanvasDriver::Font(const TFont& font) {
  if (!font_ || !SameGlyphs(font, font_key_)) {
    font_ = CreateFontFrom(font);
    font_key_ = font;
  }
  return font_.get();
}

void Win32CanvasDriver::FillRect(const TRect& rect, TColor color) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  WindowDC dc(form_.Handle());
  if (!dc) return;
  const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
  ::FillRect(dc, &area, Brush(color));
}

void Win32CanvasDriver::TextOut(int x, int y, std::string_view text, const TFont& font,
                                std::optional<TColor> cell_color) {
  const std::wstring wide = Widen(text);
  WindowDC dc(form_.Handle());
  if (!dc) return;
  SelectedObject selected(dc, Font(font));
  SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  SetTextColor(dc, ToColorRef(font.Color));
  if (cell_color) {
    // Opaque text: GDI fills the cell, advance width by font height, with the background colour.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, ToColorRef(*cell_color));
  } else {
    SetBkMode(dc, TRANSPARENT);
  }
  TextOutW(dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

TSize Win32CanvasDriver::TextExtent(std::string_view text, const TFont& font) {
  const std::wstring wide = Widen(text);
  WindowDC dc(form_.Handle());
  if (!dc) return {};
  SelectedObject selected(dc, Font(font));
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  return {size.cx, size.cy};
}

}  // namespace toolkit::win32
