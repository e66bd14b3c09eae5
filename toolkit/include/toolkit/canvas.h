// TCanvas: drawing on a form's client area with a brush and a font that keep their settings.
#pragma once

#include <memory>
#include <string_view>

#include "toolkit/graphics.h"

namespace toolkit {

class ApplicationDriver;
class CanvasDriver;
class FormDriver;

class TCanvas {
 public:
  TCanvas(ApplicationDriver& application, FormDriver& form);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TBrush Brush;
  TFont Font;

  // Fills with the brush colour, right and bottom edges excluded.
  void FillRect(const TRect& rect);
  // Writes `text` in the font with the top-left of its cell at (x, y); a solid brush fills the
  // cell with its colour first.
  void TextOut(int x, int y, std::string_view text);
  TSize TextExtent(std::string_view text);

 private:
  std::unique_ptr<CanvasDriver> driver_;
};

}  // namespace toolkit
