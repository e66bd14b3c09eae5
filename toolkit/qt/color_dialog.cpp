/*
 * Converts the request's colours to QColor, runs the chooser until it closes, and converts the
 * result back only if it was accepted.
 */
#include "color_dialog.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <array>

#include "color_chooser.h"
#include "convert.h"
#include "toolkit/exceptions.h"

namespace toolkit::qt {

std::optional<ColorDialogAnswer> QtColorDialogDriver::Execute(const ColorDialogRequest& request) {
  // The cast also fails for a plain QCoreApplication, which cannot show widgets.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    throw Exception("The colour chooser cannot be opened: the windowing system is not running");
  }
  std::array<QColor, kCustomColorCount> custom_colors;
  std::ranges::transform(request.custom_colors, custom_colors.begin(), ToQColor);
  // On the heap and guarded: if the owner goes while the chooser is open, it takes the chooser.
  QPointer<ColorChooser> chooser =
      new ColorChooser(ToQColor(request.color), custom_colors, owner_.data());
  if (!request.title.empty()) chooser->SetCaption(ToQString(request.title));
  const int result = chooser->exec();
  // The owner was destroyed during exec and took the chooser along, so nothing is left to read or
  // delete.
  if (chooser.isNull()) return std::nullopt;
  std::optional<ColorDialogAnswer> answer;
  if (result == QDialog::Accepted) {
    answer.emplace();
    answer->color = FromQColor(chooser->CurrentColor());
    std::ranges::transform(chooser->CustomColors(), answer->custom_colors.begin(), FromQColor);
  }
  // A chooser with a parent would otherwise live on until its owner goes.
  delete chooser.data();
  return answer;
}

}  // namespace toolkit::qt
