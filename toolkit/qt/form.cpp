#include "toolkit/qt/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>

#include "toolkit/event_dispatch.h"
#include "toolkit/form.h"
#include "toolkit/qt/convert.h"

namespace toolkit::qt {

QFont ToQFont(const TFont& font) {
  QFont q = QApplication::font();
  if (!font.Name.empty()) q.setFamily(ToQString(font.Name));
  q.setPixelSize(std::max(1, font.Height < 0 ? -font.Height : font.Height));
  q.setBold(font.Style.Contains(fsBold));
  q.setItalic(font.Style.Contains(fsItalic));
  q.setUnderline(font.Style.Contains(fsUnderline));
  q.setStrikeOut(font.Style.Contains(fsStrikeOut));
  return q;
}

FormWidget::FormWidget(TForm& form) : QWidget(nullptr, Qt::Window), form_(form) {
  // The style's standard window colour is the default background of the client area.
  setAutoFillBackground(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QColor face = palette().color(QPalette::Window);
  for (const QRect& r : event->region()) {
    painter.fillRect(r, face);
    painter.drawImage(r, surface_, r);
  }
}

void FormWidget::resizeEvent(QResizeEvent* event) {
  // Parts that come into view show the default background until the program clears them;
  // parts that leave the view lose their drawing.
  QImage resized(event->size(), QImage::Format_RGB32);
  resized.fill(palette().color(QPalette::Window));
  if (!surface_.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, surface_);
  }
  surface_ = std::move(resized);
  QWidget::resizeEvent(event);
}

void FormWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  DispatchEvent(form_, PlatformEvent::Close);
}

void FormWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // As in a dialog, the first stop of the tab order starts with the focus.
  if (focusWidget() == nullptr) focusNextChild();
}

QtFormDriver::QtFormDriver(TForm& form) : widget_(new FormWidget(form)) {}

QtFormDriver::~QtFormDriver() { delete widget_; }

void QtFormDriver::SetCaption(std::string_view caption) { widget_->setWindowTitle(ToQString(caption)); }

void QtFormDriver::SetBounds(int left, int top, int client_width, int client_height) {
  // QWidget::move places the frame; resize sizes the client area.
  widget_->move(left, top);
  widget_->resize(client_width, client_height);
}

void QtFormDriver::SetFont(const TFont& font) { widget_->setFont(ToQFont(font)); }

void QtFormDriver::Show() { widget_->show(); }

void QtFormDriver::Hide() { widget_->hide(); }

TSize QtFormDriver::ClientSize() const { return {widget_->width(), widget_->height()}; }

TPoint QtFormDriver::Position() const { return {widget_->x(), widget_->y()}; }

}  // namespace toolkit::qt
