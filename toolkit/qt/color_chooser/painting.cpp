/*
 * Draws the focus ring and sunken frame by stroking just inside the ring's rectangle and just
 * outside the frame's.
 */
#include "painting.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <QWidget>

namespace toolkit::qt {

void DrawFocus(QWidget& widget, QPainter& painter, const QRect& rect) {
  painter.save();
  painter.setPen(widget.palette().color(QPalette::Highlight));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel outline covers one pixel more than the rectangle's width and height, hence the -1.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

void DrawFrame(QWidget& widget, QPainter& painter, const QRect& inner) {
  QStyleOptionFrame option;
  option.initFrom(&widget);
  // Set after initFrom, which puts the whole widget's rectangle here.
  option.rect = inner.adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth);
  option.lineWidth = kFrameWidth;
  option.state |= QStyle::State_Sunken;
  widget.style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, &widget);
}

}  // namespace toolkit::qt
