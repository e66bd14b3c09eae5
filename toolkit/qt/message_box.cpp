#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <optional>
#include <string>

#include "convert.h"
#include "form.h"
#include "toolkit/exceptions.h"

namespace toolkit::qt {

namespace {

QWidget* ParentOf(FormDriver* owner) {
  return owner != nullptr ? &static_cast<QtFormDriver*>(owner)->Widget() : nullptr;
}

// Before the windowing system is up there is no box to show.
bool WindowingSystemUp() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Runs a box made on the heap modally and deletes it. Guarded, as the chooser is: if the owner
// goes while the box is open, it takes the box with it. The role of the button pressed; none
// when the box went with its owner.
std::optional<QMessageBox::ButtonRole> Run(QMessageBox* made) {
  QPointer<QMessageBox> box = made;
  box->exec();
  if (box.isNull()) return std::nullopt;
  const QMessageBox::ButtonRole role = box->buttonRole(box->clickedButton());
  delete box.data();
  return role;
}

}  // namespace

void QtMessageBoxDriver::ShowMessage(FormDriver* owner, std::string_view caption,
                                     std::string_view text) {
  if (!WindowingSystemUp()) {
    throw Exception("The message box cannot be shown: the windowing system is not running");
  }
  auto* box = new QMessageBox(QMessageBox::NoIcon, ToQString(caption), ToQString(text),
                              QMessageBox::Ok, ParentOf(owner));
  box->setObjectName(QStringLiteral("toolkit_message_box"));
  Run(box);
}

ErrorChoice QtMessageBoxDriver::ShowError(FormDriver* owner, std::string_view caption,
                                          std::string_view text, bool can_end) {
  if (!WindowingSystemUp()) {
    throw Exception("The error box cannot be shown: the windowing system is not running");
  }
  auto* box = new QMessageBox(QMessageBox::Critical, ToQString(caption), ToQString(text),
                              QMessageBox::Ok, ParentOf(owner));
  box->setObjectName(QStringLiteral("toolkit_error_box"));
  if (can_end) {
    box->setInformativeText(QStringLiteral("Press OK to go on, or End Program to close it."));
    box->addButton(QStringLiteral("&End Program"), QMessageBox::DestructiveRole);
  }
  box->setDefaultButton(QMessageBox::Ok);
  // Escape and the close box go on: ending the program takes its own button.
  box->setEscapeButton(QMessageBox::Ok);
  return Run(box) == QMessageBox::DestructiveRole ? ErrorChoice::EndProgram : ErrorChoice::GoOn;
}

}  // namespace toolkit::qt
