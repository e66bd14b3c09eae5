#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <cstdio>
#include <optional>
#include <string>

#include "convert.h"
#include "form.h"

namespace toolkit::qt {

namespace {

QWidget* ParentOf(FormDriver* owner) {
  return owner != nullptr ? &static_cast<QtFormDriver*>(owner)->Widget() : nullptr;
}

// Before the windowing system is up there is no box to show; the text goes to stderr instead.
bool CanShow(std::string_view caption, std::string_view text) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) return true;
  std::fprintf(stderr, "%s: %s\n", std::string(caption).c_str(), std::string(text).c_str());
  return false;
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
  if (!CanShow(caption, text)) return;
  auto* box = new QMessageBox(QMessageBox::NoIcon, ToQString(caption), ToQString(text),
                              QMessageBox::Ok, ParentOf(owner));
  box->setObjectName(QStringLiteral("toolkit_message_box"));
  Run(box);
}

ErrorChoice QtMessageBoxDriver::ShowError(FormDriver* owner, std::string_view caption,
                                          std::string_view text, bool can_end) {
  if (!CanShow(caption, text)) return ErrorChoice::EndProgram;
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
