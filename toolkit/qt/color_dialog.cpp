#include "color_dialog.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <array>

#include "color_chooser.h"
#include "convert.h"

namespace toolkit::qt {

std::optional<ColorDialogAnswer> QtColorDialogDriver::Execute(const ColorDialogRequest& request) {
  // Before the windowing system is up there is nothing to choose with.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return std::nullopt;
  std::array<QColor, kCustomColorCount> custom_colors;
  std::ranges::transform(request.custom_colors, custom_colors.begin(), ToQColor);
  // On the heap and guarded: if the owner goes while the chooser is open, it takes the chooser.
  QPointer<ColorChooser> chooser =
      new ColorChooser(ToQColor(request.color), custom_colors, owner_.data());
  if (!request.title.empty()) chooser->SetCaption(ToQString(request.title));
  const int result = chooser->exec();
  if (chooser.isNull()) return std::nullopt;
  std::optional<ColorDialogAnswer> answer;
  if (result == QDialog::Accepted) {
    answer.emplace();
    answer->color = FromQColor(chooser->CurrentColor());
    std::ranges::transform(chooser->CustomColors(), answer->custom_colors.begin(), FromQColor);
  }
  delete chooser.data();
  return answer;
}

}  // namespace toolkit::qt
