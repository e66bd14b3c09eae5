/*
 * Records each box in the session's script and returns at once with a scripted answer instead of
 * waiting for a user.
 */
#include "message_box.h"

#include <string>

#include "toolkit/exceptions.h"
#include "toolkit/str_cat.h"

namespace toolkit::headless {

void HeadlessMessageBoxDriver::ShowMessage(FormDriver* /*owner*/, std::string_view caption,
                                           std::string_view text) {
  test_seam::Script& script = session_.TheScript();
  // Thrown before the box is recorded, so boxes lists only those that were shown.
  if (script.message_failure) {
    throw Exception(StrCat("The message box could not be shown: ", *script.message_failure));
  }
  script.boxes.push_back({std::string(caption), std::string(text), false, false});
  // Runs while the box counts as open, after it is recorded, so the callback can already find it
  // in boxes.
  if (script.while_modal) script.while_modal();
}

ErrorChoice HeadlessMessageBoxDriver::ShowError(FormDriver* /*owner*/, std::string_view caption,
                                                std::string_view text, bool can_end) {
  test_seam::Script& script = session_.TheScript();
  if (script.error_box_fails) throw Exception("The error box could not be shown");
  script.boxes.push_back({std::string(caption), std::string(text), true, can_end});
  if (script.while_modal) script.while_modal();
  // Read after while_modal, which may queue a choice; with none queued the program goes on.
  if (script.error_choices.empty()) return ErrorChoice::GoOn;
  const ErrorChoice choice = script.error_choices.front();
  script.error_choices.pop_front();
  return choice;
}

}  // namespace toolkit::headless
