// The colour chooser is the system's ChooseColorW, opened in full with the colour preselected
// and the sixteen custom colours passed in and read back. It runs its own modal loop, which
// keeps delivering the owner's timer ticks. It shows the system's own caption, not the Title.
#include "color_dialog.h"

#include <string>

#include "convert.h"
#include "form.h"

namespace toolkit::win32 {

std::optional<ColorDialogAnswer> Win32ColorDialogDriver::Execute(
    const ColorDialogRequest& request) {
  COLORREF custom[kCustomColorCount];
  for (std::size_t i = 0; i < kCustomColorCount; ++i)
    custom[i] = ToColorRef(request.custom_colors[i]);

  CHOOSECOLORW settings{};
  settings.lStructSize = sizeof settings;
  settings.hwndOwner = IsFormWindow(owner_) ? owner_ : nullptr;
  settings.rgbResult = ToColorRef(request.color);
  settings.lpCustColors = custom;
  settings.Flags = CC_FULLOPEN | CC_RGBINIT | CC_ANYCOLOR;
  if (!ChooseColorW(&settings)) return std::nullopt;

  ColorDialogAnswer answer;
  answer.color = static_cast<TColor>(settings.rgbResult);
  for (std::size_t i = 0; i < kCustomColorCount; ++i) {
    answer.custom_colors[i] = static_cast<TColor>(custom[i]);
  }
  return answer;
}

}  // namespace toolkit::win32
