// The Win32 canvas driver: draws straight onto the form's client area through a window DC and
// keeps no picture of it; the brush and font of the last call are kept for the next.
#pragma once

#include "form.h"
#include "gdi.h"
#include "toolkit/drivers.h"

namespace toolkit::win32 {

class Win32CanvasDriver final : public CanvasDriver {
 public:
  explicit Win32CanvasDriver(Win32FormDriver& form) : form_(form) {}

  void FillRect(const TRect& rect, TColor color) override;
  void TextOut(int x, int y, std::string_view text, const TFont& font,
               std::optional<TColor> cell_color) override;
  TSize TextExtent(std::string_view text, const TFont& font) override;

 private:
  HBRUSH Brush(TColor color);
  HFONT Font(const TFont& font);

  Win32FormDriver& form_;
  UniqueBrush brush_;
  TColor brush_color_ = 0;
  UniqueFont font_;
  TFont font_key_;  // what font_ was made from; its colour does not matter
};

}  // namespace toolkit::win32
