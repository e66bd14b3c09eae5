/*
 * Holds a dialog's id for one scope, so an exception or early return also closes the dialog.
 */
#include "modal_dialog.h"

#include "page_calls.h"

namespace toolkit::web {

ModalDialog::ModalDialog(EventLoop& loop) : loop_(loop), id_(loop.Register(nullptr)) {}

ModalDialog::~ModalDialog() {
  zorbel_dialog_close(id_);
  loop_.Unregister(id_);
}

std::optional<int> ModalDialog::Run() {
  return loop_.RunUntilAnswered(id_);
}

}  // namespace toolkit::web
