#include "font.h"

#include <QApplication>
#include <QFontMetrics>

#include "convert.h"

namespace toolkit::qt {

namespace {

// The largest pixel size whose cell (ascent and descent, the internal leading included) is no
// taller than `cell_height`: Qt's pixel size is the character height alone.
int PixelSizeForCell(QFont font, int cell_height) {
  int pixels = cell_height;
  for (; pixels > 1; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).height() <= cell_height) break;
  }
  return pixels;
}

}  // namespace

QFont ToQFont(const TFont& font) {
  QFont q = QApplication::font();
  if (!font.Name.empty()) q.setFamily(ToQString(font.Name));
  q.setBold(font.Style.Contains(fsBold));
  q.setItalic(font.Style.Contains(fsItalic));
  q.setUnderline(font.Style.Contains(fsUnderline));
  q.setStrikeOut(font.Style.Contains(fsStrikeOut));
  // Negative: the character height; positive: the cell height; zero keeps the default size.
  if (font.Height < 0) {
    q.setPixelSize(-font.Height);
  } else if (font.Height > 0) {
    q.setPixelSize(PixelSizeForCell(q, font.Height));
  }
  return q;
}

}  // namespace toolkit::qt
