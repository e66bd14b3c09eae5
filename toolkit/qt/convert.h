// Conversions between the core's values and Qt's.
#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "toolkit/graphics.h"

namespace toolkit::qt {

inline QString ToQString(std::string_view text) {
  // The length goes along because a string_view need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQColor(TColor c) {
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Alpha is dropped, so a translucent colour comes back from ToQColor opaque.
inline TColor FromQColor(const QColor& c) {
  return RGB(c.red(), c.green(), c.blue());
}

}  // namespace toolkit::qt
