/*
 * Runs one choice from request to answer: opens the chooser, waits in a modal loop, then reads the
 * colours back.
 */
#include "color_dialog.h"

#include <array>
#include <cstddef>

#include "modal_dialog.h"
#include "page_calls.h"
#include "page_protocol.h"
#include "toolkit/exceptions.h"

namespace toolkit::web {

std::optional<ColorDialogAnswer> WebColorDialogDriver::Execute(const ColorDialogRequest& request) {
  ModalDialog dialog(loop_);
  std::array<int, kCustomColors> custom{};
  for (std::size_t i = 0; i < custom.size(); ++i) custom[i] = request.custom_colors[i];
  if (zorbel_chooser_open(dialog.Id(), owner_, request.title.c_str(), request.color,
                          custom.data()) == 0) {
    throw Exception("The colour chooser could not be opened: the page has no dialogs");
  }
  const std::optional<int> accepted = dialog.Run();
  // An empty result, when the program ended first, also differs from Ok and returns nothing.
  if (accepted != static_cast<int>(DialogAnswer::Ok)) return std::nullopt;
  std::array<int, 1 + kCustomColors> colors{};
  // Read while dialog is in scope, since its destructor closes the chooser. Slot 0 is the chosen
  // colour, so custom colour 0 comes from slot 1.
  zorbel_chooser_answer(dialog.Id(), colors.data());
  ColorDialogAnswer answer;
  answer.color = colors[0];
  for (std::size_t i = 0; i < kCustomColorCount; ++i) answer.custom_colors[i] = colors[i + 1];
  return answer;
}

}  // namespace toolkit::web
