/*
 * Shows message and error boxes through one shared helper, which opens the box on the page and
 * runs a modal loop until it is answered. Only error boxes interpret the answer.
 */
#include "message_box.h"

#include <string>

#include "form.h"
#include "modal_dialog.h"
#include "page_calls.h"
#include "toolkit/exceptions.h"

namespace toolkit::web {

namespace {

enum BoxKind { kMessage = 0, kError = 1, kErrorThatCanEnd = 2 };
// The error box's answer when the user ends the program; any other goes on.
constexpr int kEndProgram = 2;

std::optional<int> RunBox(FormDriver* owner, BoxKind kind, std::string_view caption,
                          std::string_view text) {
  ModalDialog box;
  // Owner id 0 stands for a box without an owner; form ids start at 1.
  const int owner_id = owner != nullptr ? static_cast<WebFormDriver*>(owner)->Id() : 0;
  if (zorbel_box_open(box.Id(), owner_id, kind, std::string(caption).c_str(),
                      std::string(text).c_str()) == 0) {
    // Thrown before the modal loop starts, as a box that never opened could not answer it.
    throw Exception(kind == kMessage ? "The message box cannot be shown: the page has no dialogs"
                                     : "The error box cannot be shown: the page has no dialogs");
  }
  return box.Run();
}

}  // namespace

void WebMessageBoxDriver::ShowMessage(FormDriver* owner, std::string_view caption,
                                      std::string_view text) {
  RunBox(owner, kMessage, caption, text);
}

ErrorChoice WebMessageBoxDriver::ShowError(FormDriver* owner, std::string_view caption,
                                           std::string_view text, bool can_end) {
  const std::optional<int> answer =
      RunBox(owner, can_end ? kErrorThatCanEnd : kError, caption, text);
  // An empty answer compares unequal to kEndProgram, so it yields GoOn, just as any value other
  // than 2 does.
  return answer == kEndProgram ? ErrorChoice::EndProgram : ErrorChoice::GoOn;
}

}  // namespace toolkit::web
