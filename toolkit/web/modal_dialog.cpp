/*
 * Registers an id, waits on it for the dialog's answer, then releases it.
 */
#include "modal_dialog.h"

#include "event_loop.h"
#include "page_calls.h"

namespace toolkit::web {

// No sink is registered: the answer returns through Run.
ModalDialog::ModalDialog() : id_(EventLoop::Page().Register(nullptr)) {}

ModalDialog::~ModalDialog() {
  zorbel_dialog_close(id_);
  EventLoop::Page().Unregister(id_);
}

std::optional<int> ModalDialog::Run() {
  return EventLoop::Page().RunUntilAnswered(id_);
}

}  // namespace toolkit::web
