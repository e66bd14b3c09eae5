// The Qt canvas driver: Qt draws only while painting, so drawing goes into the form's backing
// image and asks the window to repaint what changed.
#pragma once

#include "form.h"
#include "toolkit/drivers.h"

namespace toolkit::qt {

class QtCanvasDriver final : public CanvasDriver {
 public:
  explicit QtCanvasDriver(QtFormDriver& form) : form_(form) {}

  void FillRect(const TRect& rect, TColor color) override;
  void TextOut(int x, int y, std::string_view text, const TFont& font,
               std::optional<TColor> cell_color) override;
  TSize TextExtent(std::string_view text, const TFont& font) override;

 private:
  QtFormDriver& form_;
};

}  // namespace toolkit::qt
