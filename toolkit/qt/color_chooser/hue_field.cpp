/*
 * Turns a point in a two-dimensional spectrum into hue and saturation, and a height on a bar into
 * luminance. In both widgets mouse and keys end in Change, which clamps, drops a value that is
 * already current, hands the rest to SetValue to store, repaint and announce, and then emits
 * changed. SetValue emits no signal, so an owner can push values back from a changed handler
 * without starting a loop. Scale takes pixels to values for picking and for drawing the colours,
 * and Unscale takes values back to pixels for the cross and the marker, so these land where the
 * user clicked.
 */
#include "hue_field.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "painting.h"

namespace toolkit::qt {

namespace {

// Size of the colours alone; sizeHint adds the margins. Two hundred columns cannot hold 360 hues,
// so clicks skip some: column 1 gives hue 2, and hue 1 takes an arrow key.
constexpr int kFieldWidth = 200;
constexpr int kFieldHeight = 160;
// The field shows every hue and saturation at this luminance.
constexpr int kFieldLuminance = 128;

// Arrow keys move by one step, or by ten with Shift or Ctrl.
int KeyStep(const QKeyEvent& event) {
  return event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier) ? 10 : 1;
}

// A value from 0 to `max` for `offset` pixels along `span` pixels.
int Scale(int offset, int span, int max) {
  // With one pixel or none the divisor below would be zero or negative. Adding half the divisor
  // rounds to the nearest value: offset 100 of 200 pixels with a maximum of 359 gives 35999 / 199
  // = 180. The clamp catches offsets past either end, which the luminance bar passes on a drag.
  if (span <= 1) return 0;
  return std::clamp((offset * max + (span - 1) / 2) / (span - 1), 0, max);
}

// The inverse of Scale, also rounded to nearest: hue 180 along 200 pixels gives 35999 / 359 = 100,
// the pixel that Scale turned into 180. `max` must not be zero.
int Unscale(int value, int span, int max) {
  return (value * (span - 1) + max / 2) / max;
}

// Tells assistive technology of the new value, when any listens.
void ReportValue(QWidget& widget, int value) {
  if (!QAccessible::isActive()) return;
  QAccessibleValueChangeEvent event(&widget, value);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

// ---- HueSatField ----

HueSatField::HueSatField(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize HueSatField::sizeHint() const {
  const int edge = 2 * (kFocusMargin + kFrameWidth);
  return {kFieldWidth + edge, kFieldHeight + edge};
}

QRect HueSatField::Area() const {
  const int edge = kFocusMargin + kFrameWidth;
  return rect().adjusted(edge, edge, -edge, -edge);
}

void HueSatField::SetValue(int hue, int saturation) {
  hue = std::clamp(hue, 0, kMaxHue);
  saturation = std::clamp(saturation, 0, kMaxLevel);
  if (hue == hue_ && saturation == saturation_) return;
  // Stored before the events below go out, so that a listener asking for the value in reply reads
  // the new one.
  hue_ = hue;
  saturation_ = saturation;
  update();
  ReportValue(*this, hue_);
  // The saturation is told in the description.
  if (QAccessible::isActive()) {
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
  }
}

void HueSatField::Change(int hue, int saturation) {
  hue = std::clamp(hue, 0, kMaxHue);
  saturation = std::clamp(saturation, 0, kMaxLevel);
  // Compared after clamping: Right pressed at hue 359 asks for 360, becomes 359 again and emits
  // nothing. Hue stops at its ends and does not wrap.
  if (hue == hue_ && saturation == saturation_) return;
  SetValue(hue, saturation);
  emit changed(hue_, saturation_);
}

// The spectrum depends on the size alone, so it is computed here once and only copied in
// paintEvent. The top row has the largest offset and so saturation 255, the bottom row offset 0
// and saturation 0.
void HueSatField::resizeEvent(QResizeEvent*) {
  const QRect area = Area();
  spectrum_ = QImage(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    const int saturation = Scale(area.height() - 1 - y, area.height(), kMaxLevel);
    auto* line = reinterpret_cast<QRgb*>(spectrum_.scanLine(y));
    for (int x = 0; x < area.width(); ++x) {
      line[x] = QColor::fromHsl(Scale(x, area.width(), kMaxHue), saturation, kFieldLuminance).rgb();
    }
  }
}

void HueSatField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = Area();
  if (hasFocus()) DrawFocus(*this, painter, rect());
  DrawFrame(*this, painter, area);
  painter.drawImage(area.topLeft(), spectrum_);

  // A cross with an open centre, so the colour under it stays visible.
  const int x = area.left() + Unscale(hue_, area.width(), kMaxHue);
  // bottom() is the last row inside the area, so saturation 0 lands on it and 255 on the top row.
  const int y = area.bottom() - Unscale(saturation_, area.height(), kMaxLevel);
  constexpr int kGap = 3;
  constexpr int kArm = 8;
  // Near an edge the arms, which end 11 pixels from the centre, would otherwise run over the frame
  // and focus ring.
  painter.setClipRect(area);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawLine(x - kGap - kArm, y, x - kGap, y);
  painter.drawLine(x + kGap, y, x + kGap + kArm, y);
  painter.drawLine(x, y - kGap - kArm, x, y - kGap);
  painter.drawLine(x, y + kGap, x, y + kGap + kArm);
}

void HueSatField::PickAt(QPoint position) {
  const QRect area = Area();
  const QPoint p = position - area.topLeft();
  // Clamped to the area first, so a drag that leaves the widget keeps following along the nearest
  // edge.
  Change(
      Scale(std::clamp(p.x(), 0, area.width() - 1), area.width(), kMaxHue),
      Scale(area.height() - 1 - std::clamp(p.y(), 0, area.height() - 1), area.height(), kMaxLevel));
}

void HueSatField::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) PickAt(event->position().toPoint());
}

void HueSatField::mouseMoveEvent(QMouseEvent* event) {
  // A move event has no button of its own, so the held ones are asked.
  if (event->buttons() & Qt::LeftButton) PickAt(event->position().toPoint());
}

void HueSatField::keyPressEvent(QKeyEvent* event) {
  const int step = KeyStep(*event);
  switch (event->key()) {
    case Qt::Key_Left:
      Change(hue_ - step, saturation_);
      break;
    case Qt::Key_Right:
      Change(hue_ + step, saturation_);
      break;
    case Qt::Key_Up:
      Change(hue_, saturation_ + step);
      break;
    case Qt::Key_Down:
      Change(hue_, saturation_ - step);
      break;
    default:
      // The base class ignores the key, which lets it travel on to the parent, as Escape must to
      // close a dialog.
      QWidget::keyPressEvent(event);
  }
}

// ---- LuminanceBar ----

namespace {
constexpr int kBarWidth = 16;
constexpr int kMarkerWidth = 8;
constexpr int kMarkerHalfHeight = 5;
}  // namespace

LuminanceBar::LuminanceBar(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize LuminanceBar::sizeHint() const {
  const int edge = 2 * (kFocusMargin + kFrameWidth);
  // From left to right: margin and frame on both sides of the bar, a gap of 2, the marker and a
  // last margin, 16 + 6 + 2 + 8 + 2 = 34.
  return {kBarWidth + edge + 2 + kMarkerWidth + kFocusMargin, kFieldHeight + edge};
}

QRect LuminanceBar::Bar() const {
  // Level with the field beside it, so that both span the same height.
  const int edge = kFocusMargin + kFrameWidth;
  return QRect(edge, edge, kBarWidth, height() - 2 * edge);
}

void LuminanceBar::SetValue(int hue, int saturation, int luminance) {
  hue_ = hue;
  saturation_ = saturation;
  luminance = std::clamp(luminance, 0, kMaxLevel);
  // Needed even when the luminance stays, since hue and saturation colour the whole bar. It only
  // schedules a paint, so the luminance stored below is still the one drawn.
  update();
  if (luminance == luminance_) return;
  luminance_ = luminance;
  ReportValue(*this, luminance_);
}

void LuminanceBar::Change(int luminance) {
  luminance = std::clamp(luminance, 0, kMaxLevel);
  if (luminance == luminance_) return;
  SetValue(hue_, saturation_, luminance);
  emit changed(luminance_);
}

void LuminanceBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect bar = Bar();
  if (hasFocus()) DrawFocus(*this, painter, rect());
  DrawFrame(*this, painter, bar);
  for (int y = 0; y < bar.height(); ++y) {
    painter.setPen(
        QColor::fromHsl(hue_, saturation_, Scale(bar.height() - 1 - y, bar.height(), kMaxLevel)));
    painter.drawLine(bar.left(), bar.top() + y, bar.right(), bar.top() + y);
  }

  // A triangle pointing at the current level.
  const int y = bar.bottom() - Unscale(luminance_, bar.height(), kMaxLevel);
  const int x = bar.right() + kFrameWidth + 2;
  const QPoint marker[] = {
      {x, y}, {x + kMarkerWidth, y - kMarkerHalfHeight}, {x + kMarkerWidth, y + kMarkerHalfHeight}};
  // Switched on only now, so that the one-pixel rows above stay sharp and just the marker's
  // slanted sides are smoothed.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette().color(QPalette::WindowText));
  painter.drawPolygon(marker, 3);
}

void LuminanceBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QRect bar = Bar();
  // Only the height counts, so a press on the marker beside the bar works too.
  Change(Scale(bar.bottom() - event->position().toPoint().y(), bar.height(), kMaxLevel));
}

void LuminanceBar::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QRect bar = Bar();
  Change(Scale(bar.bottom() - event->position().toPoint().y(), bar.height(), kMaxLevel));
}

void LuminanceBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      Change(luminance_ + KeyStep(*event));
      break;
    case Qt::Key_Down:
      Change(luminance_ - KeyStep(*event));
      break;
    case Qt::Key_PageUp:
      // A fixed step whatever the modifiers; from 250 it asks for 266, which Change cuts to 255.
      Change(luminance_ + 16);
      break;
    case Qt::Key_PageDown:
      Change(luminance_ - 16);
      break;
    case Qt::Key_Home:
      Change(kMaxLevel);
      break;
    case Qt::Key_End:
      Change(0);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace toolkit::qt
