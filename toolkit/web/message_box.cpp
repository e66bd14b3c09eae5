/*
 * Shows a message or error box and holds its caller until the box is answered or the program ends.
 * RunBox opens the box under a new id and runs a modal loop, which goes on delivering clicks and
 * ticks, so other handlers can run before ShowMessage or ShowError returns.
 */
#include "message_box.h"

#include <string>

#include "form.h"
#include "modal_dialog.h"
#include "page_calls.h"
#include "page_protocol.h"
#include "toolkit/exceptions.h"

namespace toolkit::web {

namespace {

std::optional<int> RunBox(EventLoop& loop, FormDriver* owner, BoxKind kind,
                          std::string_view caption, std::string_view text) {
  // Made before the box opens, so that a failed opening also closes and unregisters the id.
  ModalDialog box(loop);
  const int owner_id = owner != nullptr ? static_cast<WebFormDriver*>(owner)->Id() : 0;
  if (zorbel_box_open(box.Id(), owner_id, static_cast<int>(kind), std::string(caption).c_str(),
                      std::string(text).c_str()) == 0) {
    throw Exception(kind == BoxKind::Message
                        ? "The message box cannot be shown: the page has no dialogs"
                        : "The error box cannot be shown: the page has no dialogs");
  }
  return box.Run();
}

}  // namespace

void WebMessageBoxDriver::ShowMessage(FormDriver* owner, std::string_view caption,
                                      std::string_view text) {
  RunBox(loop_, owner, BoxKind::Message, caption, text);
}

ErrorChoice WebMessageBoxDriver::ShowError(FormDriver* owner, std::string_view caption,
                                           std::string_view text, bool can_end) {
  // If the program ends while the box is open, the answer is empty, which differs from EndProgram
  // and gives GoOn.
  const std::optional<int> answer =
      RunBox(loop_, owner, can_end ? BoxKind::ErrorThatCanEnd : BoxKind::Error, caption, text);
  // Any answer but ending the program goes on.
  return answer == static_cast<int>(DialogAnswer::EndProgram) ? ErrorChoice::EndProgram
                                                              : ErrorChoice::GoOn;
}

}  // namespace toolkit::web
