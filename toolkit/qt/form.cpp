#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "convert.h"
#include "font.h"
#include "toolkit/exceptions.h"

namespace toolkit::qt {

FormWidget::FormWidget(EventSink& form) : QWidget(nullptr, Qt::Window), form_(form) {
  // The style's standard window colour is the default background of the client area.
  setAutoFillBackground(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& FormWidget::Surface() {
  // Made when the program first draws, which many runs never do; remade when the window has
  // moved to a screen of another density.
  if (surface_.isNull() || surface_.devicePixelRatio() != devicePixelRatioF()) {
    RebuildSurface(size());
  }
  return surface_;
}

void FormWidget::RebuildSurface(QSize size) {
  // Parts that come into view show the default background until the program clears them;
  // parts that leave the view lose their drawing.
  const qreal ratio = devicePixelRatioF();
  QImage resized(size * ratio, QImage::Format_RGB32);
  resized.setDevicePixelRatio(ratio);
  resized.fill(palette().color(QPalette::Window));
  if (!surface_.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(QPointF(0, 0), surface_);
  }
  surface_ = std::move(resized);
}

void FormWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QColor face = palette().color(QPalette::Window);
  if (surface_.isNull()) {
    for (const QRect& r : event->region()) painter.fillRect(r, face);
    return;
  }
  const QImage& surface = Surface();
  const qreal ratio = surface.devicePixelRatio();
  for (const QRect& r : event->region()) {
    painter.fillRect(r, face);
    // The source rectangle is in the image's own, device, pixels.
    painter.drawImage(QRectF(r), surface,
                      QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
  }
}

void FormWidget::resizeEvent(QResizeEvent* event) {
  if (!surface_.isNull()) RebuildSurface(event->size());
  QWidget::resizeEvent(event);
}

void FormWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  DispatchEvent(form_, PlatformEvent::Close);
}

void FormWidget::SetTabStopAfter(QWidget* previous, QWidget* stop) {
  if (previous == nullptr) tab_stops_.clear();
  tab_stops_.emplace_back(stop);
}

void FormWidget::FocusFirstStop() {
  // As in a dialog, the first tab stop starts with the focus.
  if (focusWidget() != nullptr) return;
  for (const QPointer<QWidget>& stop : tab_stops_) {
    if (stop && stop->isEnabled() && stop->isVisible()) {
      stop->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

bool FormWidget::focusNextPrevChild(bool next) {
  const auto count = static_cast<qsizetype>(tab_stops_.size());
  if (count == 0) return QWidget::focusNextPrevChild(next);
  qsizetype current = -1;
  for (qsizetype i = 0; i < count; ++i) {
    if (tab_stops_[i] == focusWidget()) current = i;
  }
  for (qsizetype step = 1; step <= count; ++step) {
    const qsizetype offset = next ? step : count - step;
    const QPointer<QWidget>& stop = tab_stops_[(current + offset + count) % count];
    if (stop && stop->isEnabled() && stop->isVisible()) {
      stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

namespace {

// Qt ends the process when a widget is made before the application object; the layer's error
// says it instead.
FormWidget* NewFormWidget(EventSink& form) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    throw Exception("Cannot create a window: the windowing system is not running");
  }
  return new FormWidget(form);
}

}  // namespace

QtFormDriver::QtFormDriver(EventSink& form) : widget_(NewFormWidget(form)) {}

QtFormDriver::~QtFormDriver() {
  delete widget_;
}

void QtFormDriver::SetName(std::string_view name) {
  widget_->setObjectName(ToQString(name));
}

void QtFormDriver::SetCaption(std::string_view caption) {
  widget_->setWindowTitle(ToQString(caption));
}

void QtFormDriver::SetBounds(int left, int top, int client_width, int client_height) {
  // QWidget::move places the frame; resize sizes the client area.
  widget_->move(left, top);
  widget_->resize(client_width, client_height);
}

void QtFormDriver::SetFont(const TFont& font) {
  widget_->setFont(ToQFont(font));
}

void QtFormDriver::Show() {
  widget_->show();
  widget_->FocusFirstStop();
}

void QtFormDriver::Hide() {
  widget_->hide();
}

TSize QtFormDriver::ClientSize() const {
  return {widget_->width(), widget_->height()};
}

TPoint QtFormDriver::Position() const {
  return {widget_->x(), widget_->y()};
}

}  // namespace toolkit::qt
