/*
 * Draws filled rectangles and text into the form's surface image, then requests a repaint of the
 * touched area. Drawing and measuring text share one cached font, so an extent matches the cell
 * that the text fills.
 */
#include "canvas.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include "convert.h"
#include "font.h"

namespace toolkit::qt {

const QFont& QtCanvasDriver::Font(const TFont& font) {
  const QFont base = QApplication::font();
  // The application font is compared too, so changing it rebuilds the cached font even when the
  // request is the same.
  if (!font_ || !SameGlyphs(font, font_key_) || base != font_base_) {
    font_ = ToQFont(font);
    font_base_ = base;
    font_key_ = font;
  }
  return *font_;
}

void QtCanvasDriver::FillRect(const TRect& rect, TColor color) {
  QRect area(rect.Left, rect.Top, rect.Width(), rect.Height());
  // A zero or negative width or height ends here, with no repaint.
  if (area.isEmpty()) return;
  {
    QPainter painter(&form_.Widget().Surface());
    painter.fillRect(area, ToQColor(color));
  }
  form_.Widget().update(area);
}

void QtCanvasDriver::TextOut(int x, int y, std::string_view text, const TFont& font,
                             std::optional<TColor> cell_color) {
  const QString q_text = ToQString(text);
  const QFont& q_font = Font(font);
  const QFontMetrics metrics(q_font);
  const QRect cell(x, y, metrics.horizontalAdvance(q_text), metrics.height());
  {
    QPainter painter(&form_.Widget().Surface());
    if (cell_color) painter.fillRect(cell, ToQColor(*cell_color));
    painter.setFont(q_font);
    // A QFont carries no colour, so the pen takes it from this call's font.
    painter.setPen(ToQColor(font.Color));
    // drawText wants the baseline, while y is the cell's top: y 10 with ascent 12 draws at 22.
    painter.drawText(QPoint(x, y + metrics.ascent()), q_text);
  }
  // Glyphs may overhang their cell a little, so repaint a margin around it.
  form_.Widget().update(cell.adjusted(-2, -2, 2, 2));
}

TSize QtCanvasDriver::TextExtent(std::string_view text, const TFont& font) {
  const QFontMetrics metrics(Font(font));
  return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

}  // namespace toolkit::qt
