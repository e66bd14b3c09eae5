// The Qt canvas driver: Qt draws only while painting, so drawing goes into the form's backing
// image and asks the window to repaint what changed.
#pragma once

#include "toolkit/drivers.h"
#include "toolkit/qt/form.h"

namespace toolkit::qt {

class QtCanvasDriver final : public CanvasDriver {
 public:
  explicit QtCanvasDriver(QtFormDriver& form) : form_(form) {}

  void FillRect(const TRect& rect, TColor color) override;
  void TextOut(int x, int y, std::string_view text, const TFont& font,
               std::optional<TColor> cell_color) override;
  TSize TextExtent(std::string_view text, const TFont& font) override;
  TColor GetPixel(int x, int y) override;

 private:
  QtFormDriver& form_;
};

}  // namespace toolkit::qt
