/*
 * Plays the colour chooser from the session's script: records the request, then fails, answers or
 * cancels.
 */
#include "color_dialog.h"

#include "toolkit/exceptions.h"
#include "toolkit/str_cat.h"

namespace toolkit::headless {

std::optional<ColorDialogAnswer> HeadlessColorDialogDriver::Execute(
    const ColorDialogRequest& request) {
  test_seam::Script& script = session_.TheScript();
  script.chooser_requests.push_back(request);
  if (script.chooser_failure) {
    throw Exception(StrCat("The colour chooser could not be opened: ", *script.chooser_failure));
  }
  if (script.while_modal) script.while_modal();
  // Looked at only after while_modal, so that callback can still queue an answer; an empty queue
  // means cancelled.
  if (script.chooser_answers.empty()) return std::nullopt;
  std::optional<ColorDialogAnswer> answer = script.chooser_answers.front();
  script.chooser_answers.pop_front();
  return answer;
}

}  // namespace toolkit::headless
