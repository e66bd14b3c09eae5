/*
 * Finds live widgets by object name and runs the event queue for a test. A button is looked up
 * through its form's window, so both names must match.
 */
#include "test_seam.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>

#include "convert.h"
#include "form.h"

namespace toolkit::test_seam {

using qt::FormWidget;
using qt::ToQString;

QWidget* FormWindow(std::string_view form) {
  const QString name = ToQString(form);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // The type check passes over other top-level widgets, such as message boxes; of equally named
    // forms, the first listed wins.
    if (dynamic_cast<FormWidget*>(window) != nullptr && window->objectName() == name) return window;
  }
  return nullptr;
}

QPushButton* ButtonWindow(std::string_view form, std::string_view button) {
  QWidget* window = FormWindow(form);
  if (window == nullptr) return nullptr;
  return window->findChild<QPushButton*>(ToQString(button), Qt::FindDirectChildrenOnly);
}

void ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitForEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace toolkit::test_seam
