// What the colour chooser's parts share in painting: the room kept for a focus ring, the sunken
// frame around a colour, and the ring itself.
#pragma once

#include <QRect>

class QPainter;
class QWidget;

namespace toolkit::qt {

// Room around a part for its focus ring, and the width of the sunken frame inside it.
inline constexpr int kFocusMargin = 2;
inline constexpr int kFrameWidth = 1;

// A thin ring in the highlight colour: the style's own focus frame is too faint to find a small
// cell by.
void DrawFocus(QWidget& widget, QPainter& painter, const QRect& rect);

// The style's thin sunken frame just outside `inner`.
void DrawFrame(QWidget& widget, QPainter& painter, const QRect& inner);

}  // namespace toolkit::qt
