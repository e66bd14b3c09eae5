// The Qt canvas driver: Qt draws only while painting, so drawing goes into the form's backing
// image and asks the window to repaint what changed. The font of the last call is kept for the
// next.
#pragma once

#include <QFont>
#include <optional>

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
  const QFont& Font(const TFont& font);

  QtFormDriver& form_;
  // A QFont made anew looks its face up again at each draw (a good part of a tick); the one kept
  // has it. Made from the application's font as it was then, and from `font_key_`.
  std::optional<QFont> font_;
  QFont font_base_;
  TFont font_key_;
};

}  // namespace toolkit::qt
