// A modal dialog of the page's, from its opening to its answer: an id of the event loop's, a
// loop that runs until the dialog answers, and the dialog taken off the page when it goes,
// answered or not (the program may end while it is open).
#pragma once

#include <optional>

#include "event_loop.h"

namespace toolkit::web {

class ModalDialog {
 public:
  explicit ModalDialog(EventLoop& loop);
  ~ModalDialog();
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;

  int Id() const { return id_; }
  // Delivers the page's events until the dialog answers; nothing once the program ends.
  std::optional<int> Run();

 private:
  EventLoop& loop_;
  int id_;
};

}  // namespace toolkit::web
