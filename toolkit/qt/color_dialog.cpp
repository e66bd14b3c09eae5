#include "toolkit/qt/color_dialog.h"

#include <QApplication>
#include <QPointer>

#include "toolkit/qt/color_dialog_chooser.h"

namespace toolkit::qt {

std::optional<ColorDialogAnswer> RunColorChooser(const ColorDialogRequest& request,
                                                 QWidget* owner) {
  // Before the windowing system is up there is nothing to choose with.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return std::nullopt;
  // On the heap and guarded: if the owner goes while the chooser is open, it takes the chooser.
  QPointer<ColorChooser> chooser = new ColorChooser(request, owner);
  const int result = chooser->exec();
  if (chooser.isNull()) return std::nullopt;
  std::optional<ColorDialogAnswer> answer;
  if (result == QDialog::Accepted) answer = chooser->Answer();
  delete chooser.data();
  return answer;
}

std::optional<ColorDialogAnswer> QtColorDialogDriver::Execute(const ColorDialogRequest& request) {
  return RunColorChooser(request, &owner_.Widget());
}

}  // namespace toolkit::qt
