// What assistive technology learns of the chooser's own widgets: the colour grids are lists of
// colours named as a person names them, each reporting whether it is the selected one; the hue
// and saturation field and the luminance bar are sliders with their current values.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace toolkit::qt {

// A factory for QAccessible::installFactory; null for any other object.
QAccessibleInterface* AccessibleChooserPart(const QString& class_name, QObject* object);

}  // namespace toolkit::qt
