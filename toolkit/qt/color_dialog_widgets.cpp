/*
 * Implements the widgets from which a colour is picked: grids of cells, a hue and saturation
 * field, a luminance bar and a plain swatch. The grid, field and bar keep their own state and
 * follow one pattern: a silent setter for the owner (Select or SetValue), and a user path (Pick or
 * Change) that calls the setter and then emits a signal. An owner can therefore keep them in step
 * from signal handlers without feedback. Cells hold no selection themselves but read it from their
 * grid. The field and bar share Scale and Unscale, so drawing and picking agree on which pixel
 * means which value.
 */
#include "toolkit/qt/color_dialog_widgets.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <algorithm>

namespace toolkit::qt {

namespace {

// Room around a part for its focus ring, and the width of the sunken frame inside it.
constexpr int kFocusMargin = 2;
// Together with kFocusMargin this insets the field and the bar by 3 pixels on each side.
constexpr int kFrame = 1;
constexpr int kFieldWidth = 200;
constexpr int kFieldHeight = 160;
constexpr int kMaxHue = 359;
constexpr int kMaxLevel = 255;
// The field shows every hue and saturation at this luminance.
constexpr int kFieldLuminance = 128;
// Arrow keys move by one step, or by ten with Shift or Ctrl.
int KeyStep(const QKeyEvent& event) {
  // Either modifier is enough, and holding both still gives ten.
  return event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier) ? 10 : 1;
}

// A thin ring in the highlight colour: the style's own focus frame is too faint to find a small
// cell by.
void DrawFocus(QWidget& widget, QPainter& painter, const QRect& rect) {
  // Saved and restored so that the caller's pen and brush survive.
  painter.save();
  painter.setPen(widget.palette().color(QPalette::Highlight));
  painter.setBrush(Qt::NoBrush);
  // The outline reaches one pixel past the given width and height: for a 30 by 26 cell, 29 by 25
  // keeps it on the outermost pixels.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

// The style's thin sunken frame just outside `inner`.
void DrawFrame(QWidget& widget, QPainter& painter, const QRect& inner) {
  QStyleOptionFrame option;
  option.initFrom(&widget);
  // Has to follow initFrom, which fills in the widget's full rectangle. The frame lies outside
  // `inner`, so callers leave kFrame pixels free around it.
  option.rect = inner.adjusted(-kFrame, -kFrame, kFrame, kFrame);
  option.lineWidth = kFrame;
  // Added to the flags from initFrom, so that enabled and focus states still reach the style.
  option.state |= QStyle::State_Sunken;
  widget.style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, &widget);
}

// A value from 0 to `max` for `offset` pixels along `span` pixels.
int Scale(int offset, int span, int max) {
  // Guards the division by span - 1. Otherwise the result is rounded to nearest: offset 80 of 160
  // pixels with a maximum of 255 gives 20479 / 159 = 128. Offsets outside the span are allowed and
  // end at 0 or `max`.
  if (span <= 1) return 0;
  return std::clamp((offset * max + (span - 1) / 2) / (span - 1), 0, max);
}

// Takes a value back to its pixel offset: 128 of 255 along 160 pixels gives 20479 / 255 = 80,
// matching the example in Scale. `max` must be above zero.
int Unscale(int value, int span, int max) {
  return (value * (span - 1) + max / 2) / max;
}

}  // namespace

// ---- SwatchCell ----

SwatchCell::SwatchCell(SwatchGrid& grid, int index, QColor colour)
    : QAbstractButton(&grid), grid_(grid), index_(index), colour_(colour) {
  // The grid is to keep the keyboard focus, so a clicked cell must not take it.
  setFocusPolicy(Qt::NoFocus);
}

void SwatchCell::SetColor(QColor colour) {
  colour_ = colour;
  update();
}

bool SwatchCell::Selected() const {
  // Asked on each call rather than stored, so two cells can never both claim the selection.
  return grid_.Selected() == index_;
}

void SwatchCell::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect();
  if (grid_.hasFocus() && grid_.Current() == index_) DrawFocus(*this, painter, outer);
  if (Selected()) {
    // Two pixels wide, inside the focus ring with a pixel to spare.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(outer).adjusted(3, 3, -3, -3));
  }
  const QRect swatch = outer.adjusted(5, 5, -5, -5);
  // Filled before the frame, which goes on the pixel just outside the fill.
  painter.fillRect(swatch, colour_);
  DrawFrame(*this, painter, swatch);
}

// ---- SwatchGrid ----

SwatchGrid::SwatchGrid(int columns, std::span<const QColor> colours, const QString& name_prefix,
                       QWidget* parent)
    : QWidget(parent), columns_(columns) {
  // Reached by Tab as well as by click; keyPressEvent depends on the grid itself having the focus.
  setFocusPolicy(Qt::StrongFocus);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const QColor& colour : colours) {
    // The count before this cell is added is its index, which the click handler below keeps by
    // value.
    const int index = Count();
    auto* cell = new SwatchCell(*this, index, colour);
    cell->setObjectName(name_prefix + QString::number(index));
    connect(cell, &QAbstractButton::clicked, this, [this, index] {
      // The cell takes no focus, so the grid claims it here and the arrow keys carry on from the
      // clicked cell.
      setFocus(Qt::MouseFocusReason);
      Pick(index);
    });
    layout->addWidget(cell, index / columns_, index % columns_);
    cells_.push_back(cell);
  }
}

int SwatchGrid::IndexOf(QColor colour) const {
  for (int i = 0; i < Count(); ++i) {
    // Compares the 8-bit red, green and blue only; alpha and the colour model play no part. Of
    // duplicates, the lowest index wins.
    if (cells_[i]->Color().rgb() == colour.rgb()) return i;
  }
  return -1;
}

void SwatchGrid::Select(int index) {
  // An index outside the grid counts as none, so a -1 from IndexOf can be passed straight in.
  selected_ = index >= 0 && index < Count() ? index : -1;
  // The keyboard follows a selection but stays put when it is cleared, so the next arrow key
  // starts from the last cell.
  if (selected_ >= 0) current_ = selected_;
  for (SwatchCell* cell : cells_) cell->update();
}

void SwatchGrid::Pick(int index) {
  // Selected first, so a handler of picked already sees the new Selected(). The signal goes out
  // even when the same cell is picked again.
  Select(index);
  emit picked(index);
}

void SwatchGrid::keyPressEvent(QKeyEvent* event) {
  // Rounds up to include a short last row: 17 cells in 8 columns make 3 rows.
  const int rows = (Count() + columns_ - 1) / columns_;
  int row = current_ / columns_;
  int column = current_ % columns_;
  switch (event->key()) {
    case Qt::Key_Left:
      column = std::max(0, column - 1);
      break;
    case Qt::Key_Right:
      column = std::min(columns_ - 1, column + 1);
      break;
    case Qt::Key_Up:
      row = std::max(0, row - 1);
      break;
    case Qt::Key_Down:
      row = std::min(rows - 1, row + 1);
      break;
    case Qt::Key_Home:
      // Home and End go to the first and last cell of the whole grid, not of the row.
      row = column = 0;
      break;
    case Qt::Key_End:
      row = rows - 1, column = columns_ - 1;
      break;
    case Qt::Key_Space:
      break;
    default:
      QWidget::keyPressEvent(event);
      // Leaves before the pick below; the base class has passed the key on towards the parent.
      return;
  }
  // In a short last row the target may not exist: End with 17 cells in 8 columns asks for 2 * 8 +
  // 7 = 23 and gets 16.
  current_ = std::min(Count() - 1, row * columns_ + column);
  Pick(current_);
}

void SwatchGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The cells draw the focus ring on the grid's behalf, and Qt does not repaint them when their
  // parent gains the focus.
  for (SwatchCell* cell : cells_) cell->update();
}

void SwatchGrid::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  for (SwatchCell* cell : cells_) cell->update();
}

// ---- HueSatField ----

HueSatField::HueSatField(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize HueSatField::sizeHint() const {
  const int edge = 2 * (kFocusMargin + kFrame);
  // Comes to 206 by 166, from which Area takes the margins off again to leave 200 by 160.
  return {kFieldWidth + edge, kFieldHeight + edge};
}

QRect HueSatField::Area() const {
  const int edge = kFocusMargin + kFrame;
  return rect().adjusted(edge, edge, -edge, -edge);
}

void HueSatField::SetValue(int hue, int saturation) {
  // Clamped here too, since an owner may call this directly and the cross is placed from the
  // stored values.
  hue_ = std::clamp(hue, 0, kMaxHue);
  saturation_ = std::clamp(saturation, 0, kMaxLevel);
  update();
}

void HueSatField::Change(int hue, int saturation) {
  hue = std::clamp(hue, 0, kMaxHue);
  saturation = std::clamp(saturation, 0, kMaxLevel);
  // Only a real move is reported: Left at hue 0 asks for -1, is clamped to 0 and stops here.
  if (hue == hue_ && saturation == saturation_) return;
  SetValue(hue, saturation);
  emit changed(hue_, saturation_);
}

void HueSatField::resizeEvent(QResizeEvent*) {
  const QRect area = Area();
  // Made anew for each size and kept, so that moving the cross costs a copy and not a colour
  // conversion for every pixel.
  spectrum_ = QImage(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    const int saturation = Scale(area.height() - 1 - y, area.height(), kMaxLevel);
    // Format_RGB32 stores one 32-bit QRgb for each pixel, which is what lets the row be written as
    // an array.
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
  // Saturation grows upwards while y grows downwards, so the offset is taken from the last row.
  const int y = area.bottom() - Unscale(saturation_, area.height(), kMaxLevel);
  constexpr int kGap = 3;
  constexpr int kArm = 8;
  // Set after the ring and frame are drawn, so it confines only the cross, whose arms may reach
  // past an edge.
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
  // The mouse stays with the widget while a button is held, so positions may lie outside it. One
  // above the field is clamped to row 0 and gives saturation 255.
  Change(
      Scale(std::clamp(p.x(), 0, area.width() - 1), area.width(), kMaxHue),
      Scale(area.height() - 1 - std::clamp(p.y(), 0, area.height() - 1), area.height(), kMaxLevel));
}

void HueSatField::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) PickAt(event->position().toPoint());
}

void HueSatField::mouseMoveEvent(QMouseEvent* event) {
  // button() is empty for a move; buttons() tells what is held down.
  if (event->buttons() & Qt::LeftButton) PickAt(event->position().toPoint());
}

void HueSatField::keyPressEvent(QKeyEvent* event) {
  const int step = KeyStep(*event);
  switch (event->key()) {
    case Qt::Key_Left:
      // May fall below 0; Change does the limiting for all four arrows.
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
      QWidget::keyPressEvent(event);
  }
}

// ---- LuminanceBar ----

namespace {
// The marker is twice kMarkerHalfHeight high at its base and narrows to a point beside the bar.
constexpr int kBarWidth = 16;
constexpr int kMarkerWidth = 8;
constexpr int kMarkerHalfHeight = 5;
}  // namespace

LuminanceBar::LuminanceBar(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize LuminanceBar::sizeHint() const {
  const int edge = 2 * (kFocusMargin + kFrame);
  // The 2 is the gap between the frame and the marker, the same as in paintEvent.
  return {kBarWidth + edge + 2 + kMarkerWidth + kFocusMargin, kFieldHeight + edge};
}

QRect LuminanceBar::Bar() const {
  // Level with the field beside it, so that both span the same height.
  const int edge = kFocusMargin + kFrame;
  return QRect(edge, edge, kBarWidth, height() - 2 * edge);
}

void LuminanceBar::SetValue(int hue, int saturation, int luminance) {
  // Hue and saturation are stored as given, without the clamp luminance gets, so the caller keeps
  // them in the ranges QColor::fromHsl takes.
  hue_ = hue;
  saturation_ = saturation;
  luminance_ = std::clamp(luminance, 0, kMaxLevel);
  update();
}

void LuminanceBar::Change(int luminance) {
  luminance = std::clamp(luminance, 0, kMaxLevel);
  if (luminance == luminance_) return;
  // The stored hue and saturation are passed back unchanged: the user moves only the luminance
  // here.
  SetValue(hue_, saturation_, luminance);
  emit changed(luminance_);
}

void LuminanceBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect bar = Bar();
  if (hasFocus()) DrawFocus(*this, painter, rect());
  DrawFrame(*this, painter, bar);
  // Drawn row by row at each paint because the colours change with hue and saturation; the top row
  // is luminance 255 and the bottom row 0.
  for (int y = 0; y < bar.height(); ++y) {
    painter.setPen(
        QColor::fromHsl(hue_, saturation_, Scale(bar.height() - 1 - y, bar.height(), kMaxLevel)));
    painter.drawLine(bar.left(), bar.top() + y, bar.right(), bar.top() + y);
  }

  // A triangle pointing at the current level.
  const int y = bar.bottom() - Unscale(luminance_, bar.height(), kMaxLevel);
  // right() is the bar's last column, 18; the frame and gap put the tip at 21 and the base at 29,
  // within the 34 pixels of sizeHint.
  const int x = bar.right() + kFrame + 2;
  const QPoint marker[] = {
      {x, y}, {x + kMarkerWidth, y - kMarkerHalfHeight}, {x + kMarkerWidth, y + kMarkerHalfHeight}};
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette().color(QPalette::WindowText));
  painter.drawPolygon(marker, 3);
}

void LuminanceBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QRect bar = Bar();
  // Not clamped first, as Scale does it: a point 10 pixels below the bar gives offset -10 and so
  // luminance 0.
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
      // Ignores Shift and Ctrl, unlike the arrows, and stops at the ends through the clamp in
      // Change.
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
      // Keys without a meaning here go on to the parent, so the dialog's own keys work while the
      // bar has the focus.
      QWidget::keyPressEvent(event);
  }
}

// ---- ColorSwatch ----

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setLineWidth(kFrame);
  setMinimumSize(64, 48);
}

void ColorSwatch::SetColor(QColor colour) {
  colour_ = colour;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent* event) {
  {
    // Must be gone before QFrame::paintEvent starts its own painter on this widget, which the
    // braces ensure.
    QPainter painter(this);
    painter.fillRect(contentsRect(), colour_);
  }
  QFrame::paintEvent(event);
}

}  // namespace toolkit::qt
