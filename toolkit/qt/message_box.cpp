#include "toolkit/qt/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <string>

#include "toolkit/qt/convert.h"
#include "toolkit/qt/form.h"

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

}  // namespace

void QtMessageBoxDriver::ShowMessage(FormDriver* owner, std::string_view caption,
                                     std::string_view text) {
  if (!CanShow(caption, text)) return;
  QMessageBox box(QMessageBox::NoIcon, ToQString(caption), ToQString(text), QMessageBox::Ok,
                  ParentOf(owner));
  box.setObjectName(QStringLiteral("toolkit_message_box"));
  box.exec();
}

ErrorChoice QtMessageBoxDriver::ShowError(FormDriver* owner, std::string_view caption,
                                          std::string_view text, bool can_end) {
  if (!CanShow(caption, text)) return ErrorChoice::EndProgram;
  QMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok,
                  ParentOf(owner));
  box.setObjectName(QStringLiteral("toolkit_error_box"));
  QPushButton* end = nullptr;
  if (can_end) {
    box.setInformativeText(QStringLiteral("Press OK to go on, or End Program to close it."));
    end = box.addButton(QStringLiteral("&End Program"), QMessageBox::DestructiveRole);
  }
  box.setDefaultButton(QMessageBox::Ok);
  // Escape and the close box go on: ending the program takes its own button.
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
  return end != nullptr && box.clickedButton() == end ? ErrorChoice::EndProgram
                                                       : ErrorChoice::GoOn;
}

}  // namespace toolkit::qt
