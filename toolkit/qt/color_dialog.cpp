// The Qt colour chooser.
#include "toolkit/qt/color_dialog.h"

namespace toolkit::qt {

std::optional<ColorDialogAnswer> QtColorDialogDriver::Execute(const ColorDialogRequest&) {
  return std::nullopt;
}

}  // namespace toolkit::qt
