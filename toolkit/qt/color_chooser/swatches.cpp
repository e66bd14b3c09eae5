/*
 * Shows colours as cells of a keyboard-driven grid, plus a single swatch for one colour. The grid
 * holds the selected index and the keyboard index, and its cells ask for both while painting, so
 * the grid repaints every cell when either may have moved. Clicks and keys meet in Pick, which
 * selects and then emits picked; Select alone stays silent, so an owner can call it in reply.
 */
#include "swatches.h"

#include <QAccessible>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "painting.h"

namespace toolkit::qt {

// ---- SwatchCell ----

SwatchCell::SwatchCell(SwatchGrid& grid, int index, QColor colour)
    : QAbstractButton(&grid), grid_(grid), index_(index), colour_(colour) {
  // A click would otherwise move the focus from the grid to the cell, and the grid's arrow keys
  // would stop working.
  setFocusPolicy(Qt::NoFocus);
}

void SwatchCell::SetColor(QColor colour) {
  colour_ = colour;
  update();
}

bool SwatchCell::Selected() const {
  return grid_.Selected() == index_;
}

bool SwatchCell::HasKeyboard() const {
  return grid_.hasFocus() && grid_.Current() == index_;
}

void SwatchCell::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect();
  if (HasKeyboard()) DrawFocus(*this, painter, outer);
  if (Selected()) {
    // Two pixels wide, inside the focus ring with a pixel to spare.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(outer).adjusted(3, 3, -3, -3));
  }
  // In a 30 by 26 cell this leaves 20 by 16 for the colour; its frame takes the next pixel
  // outwards, just clear of the selection ring.
  const QRect swatch = outer.adjusted(5, 5, -5, -5);
  painter.fillRect(swatch, colour_);
  DrawFrame(*this, painter, swatch);
}

// ---- SwatchGrid ----

SwatchGrid::SwatchGrid(int columns, std::span<const QColor> colours, const QString& name_prefix,
                       QWidget* parent)
    : QWidget(parent), columns_(columns) {
  setFocusPolicy(Qt::StrongFocus);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const QColor& colour : colours) {
    // Read before the cell is added, so it equals the cell's place in cells_. With 8 columns,
    // index 10 goes to row 1, column 2.
    const int index = Count();
    auto* cell = new SwatchCell(*this, index, colour);
    cell->setObjectName(name_prefix + QString::number(index));
    connect(cell, &QAbstractButton::clicked, this, [this, index] {
      // The focus comes first because ReportCurrent stays silent without it.
      setFocus(Qt::MouseFocusReason);
      Pick(index);
      ReportCurrent();
    });
    layout->addWidget(cell, index / columns_, index % columns_);
    cells_.push_back(cell);
  }
}

int SwatchGrid::IndexOf(QColor colour) const {
  for (int i = 0; i < Count(); ++i) {
    // rgb() leaves out alpha and how the colour was specified, so an HSL colour matches an RGB one
    // of the same 8-bit channels.
    if (cells_[i]->Color().rgb() == colour.rgb()) return i;
  }
  return -1;
}

void SwatchGrid::Select(int index) {
  const int was = selected_;
  selected_ = index >= 0 && index < Count() ? index : -1;
  // Selecting none leaves the keyboard where it was.
  if (selected_ >= 0) current_ = selected_;
  for (SwatchCell* cell : cells_) cell->update();
  if (selected_ == was || !QAccessible::isActive()) return;
  QAccessible::State changed;
  // Marks which state changed, not its new value, so the cell losing the selection and the one
  // gaining it send the same event.
  changed.selected = true;
  for (int i : {was, selected_}) {
    if (i < 0) continue;
    QAccessibleStateChangeEvent event(cells_[i], changed);
    QAccessible::updateAccessibility(&event);
  }
}

void SwatchGrid::ReportCurrent() {
  // The call queued by focusInEvent may run after the focus has moved on.
  if (!hasFocus() || !QAccessible::isActive()) return;
  QAccessibleEvent event(cells_[current_], QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void SwatchGrid::Pick(int index) {
  Select(index);
  emit picked(index);
}

void SwatchGrid::keyPressEvent(QKeyEvent* event) {
  // Rounded up so that a part-filled last row counts: 10 cells in 8 columns make 2 rows.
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
      row = column = 0;
      break;
    case Qt::Key_End:
      row = rows - 1, column = columns_ - 1;
      break;
    case Qt::Key_Space:
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // A part-filled row may have no cell there: Down from cell 5 of 10 in 8 columns asks for 13 and
  // lands on 9. A key that cannot move still picks the current cell again.
  current_ = std::min(Count() - 1, row * columns_ + column);
  Pick(current_);
  ReportCurrent();
}

void SwatchGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  for (SwatchCell* cell : cells_) cell->update();
  // Once Qt has told of the grid's own focus, so that a screen reader names the list, then the
  // colour.
  QMetaObject::invokeMethod(this, &SwatchGrid::ReportCurrent, Qt::QueuedConnection);
}

void SwatchGrid::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  for (SwatchCell* cell : cells_) cell->update();
}

// ---- ColorSwatch ----

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setLineWidth(kFrameWidth);
  setMinimumSize(64, 48);
}

void ColorSwatch::SetColor(QColor colour) {
  colour_ = colour;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent* event) {
  {
    // The inner scope ends this painter before QFrame opens its own on the same widget, as only
    // one may be active at a time.
    QPainter painter(this);
    painter.fillRect(contentsRect(), colour_);
  }
  QFrame::paintEvent(event);
}

}  // namespace toolkit::qt
