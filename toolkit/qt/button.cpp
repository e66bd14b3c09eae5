// Buttons are QPushButtons inside the form widget; clicks go to the core.
#include <QPushButton>

#include "button.h"
#include "convert.h"

namespace toolkit::qt {

QtButtonDriver::QtButtonDriver(EventSink& button, QtFormDriver& parent)
    : parent_(parent), widget_(new QPushButton(&parent.Widget())) {
  widget_->setAutoDefault(false);
  widget_->setFocusPolicy(Qt::StrongFocus);
  // The lambda holds the sink by reference and no receiver object ends the connection, so the sink
  // must live as long as the widget does.
  QObject::connect(widget_, &QPushButton::clicked,
                   [&button] { DispatchEvent(button, PlatformEvent::Click); });
  widget_->show();
}

QtButtonDriver::~QtButtonDriver() {
  // When the form's widget went first, the guarded pointer is already null and the delete does
  // nothing.
  delete widget_.data();
}

void QtButtonDriver::SetName(std::string_view name) {
  widget_->setObjectName(ToQString(name));
}

void QtButtonDriver::SetCaption(std::string_view caption) {
  widget_->setText(ToQString(caption));
}

void QtButtonDriver::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
}

void QtButtonDriver::SetTabOrderAfter(ButtonDriver* previous) {
  // The cast is unchecked: previous must be null or another QtButtonDriver.
  QWidget* after =
      previous != nullptr ? static_cast<QtButtonDriver*>(previous)->widget_.data() : nullptr;
  parent_.SetTabStopAfter(after, widget_);
}

}  // namespace toolkit::qt
