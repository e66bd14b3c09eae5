// The browser canvas: a <canvas> over the form's client area, at the screen's pixel density.
#pragma once

#include "form.h"
#include "toolkit/drivers.h"

namespace toolkit::web {

class WebCanvasDriver final : public CanvasDriver {
 public:
  explicit WebCanvasDriver(WebFormDriver& form) : form_(form.Id()) {}

  void FillRect(const TRect& rect, TColor color) override;
  void TextOut(int x, int y, std::string_view text, const TFont& font,
               std::optional<TColor> cell_color) override;
  TSize TextExtent(std::string_view text, const TFont& font) override;

 private:
  int form_;
};

}  // namespace toolkit::web
