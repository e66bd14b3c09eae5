#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "accessible_parts.h"
#include "form.h"

namespace toolkit::qt {

namespace {

// A form's window is a plain widget, which Qt reports as a nameless part of something else.
QAccessibleInterface* AccessibleForm(const QString&, QObject* object) {
  // FormWidget has no meta-object of its own, so C++ tells it from other widgets.
  auto* form = dynamic_cast<FormWidget*>(object);
  if (form == nullptr) return nullptr;
  // A window's name is its caption.
  return new QAccessibleWidget(form, QAccessible::Window);
}

}  // namespace

void InstallAccessibility() {
  QAccessible::installFactory(AccessibleForm);
  QAccessible::installFactory(AccessibleChooserPart);
}

}  // namespace toolkit::qt
