// Conversions between the core's values and Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string_view>

#include "toolkit/graphics.h"

namespace toolkit::qt {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQColor(TColor c) {
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

inline TColor FromQColor(const QColor& c) {
  return RGB(c.red(), c.green(), c.blue());
}

// The font in pixels at 96 pixels per inch, its height read as TFont::Height says: a negative
// height is the character height, which is what Qt's pixel size measures; a positive one the
// cell height; zero the application's default size.
QFont ToQFont(const TFont& font);

}  // namespace toolkit::qt
