#include "toolkit/canvas.h"

#include "toolkit/drivers.h"

namespace toolkit {

TCanvas::TCanvas(ApplicationDriver& application, FormDriver& form)
    : driver_(application.NewCanvasDriver(form)) {}

TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& rect) {
  driver_->FillRect(rect, Brush.Color);
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  std::optional<TColor> cell;
  // Without a cell colour the driver does not fill the background.
  if (Brush.Style == bsSolid) cell = Brush.Color;
  driver_->TextOut(x, y, text, Font, cell);
}

TSize TCanvas::TextExtent(std::string_view text) {
  return driver_->TextExtent(text, Font);
}

}  // namespace toolkit
