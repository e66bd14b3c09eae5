// The headless canvas: records each call on its form, and measures text as a fixed grid of
// cells (half the font's height wide, its height high), so that results are exact.
#pragma once

#include "form.h"
#include "toolkit/drivers.h"

namespace toolkit::headless {

class HeadlessCanvasDriver final : public CanvasDriver {
 public:
  explicit HeadlessCanvasDriver(HeadlessFormDriver& form) : form_(form) {}

  void FillRect(const TRect& rect, TColor color) override;
  void TextOut(int x, int y, std::string_view text, const TFont& font,
               std::optional<TColor> cell_color) override;
  TSize TextExtent(std::string_view text, const TFont& font) override;
  // Nothing is rasterised, so there is no pixel to read.

 private:
  HeadlessFormDriver& form_;
};

}  // namespace toolkit::headless
