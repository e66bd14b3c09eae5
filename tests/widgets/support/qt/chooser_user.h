// Acting on the Qt colour chooser as a user does: typing into its fields, clicking its parts, and
// reading what its fields show, for the chooser's own tests and the widget tests' automation.
// Parts go by their object names, as a user goes by their labels; a part that is missing, or a
// field that does not show what was typed, throws std::logic_error saying which.
#pragma once

#include <QColor>
#include <QString>
#include <ostream>

class QSpinBox;
class QWidget;

// For test failures; beside QColor's own namespace, where the test framework looks for it.
inline void PrintTo(const QColor& c, std::ostream* out) {
  *out << "QColor(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

namespace toolkit::qt {

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend void PrintTo(const Rgb& c, std::ostream* out) {
    *out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
  }
};

struct Hsl {
  int h, s, l;
  friend bool operator==(const Hsl&, const Hsl&) = default;
  friend void PrintTo(const Hsl& c, std::ostream* out) {
    *out << "hsl(" << c.h << ", " << c.s << ", " << c.l << ")";
  }
};

// A named part, never null.
QWidget* Part(QWidget& chooser, const QString& name);
QSpinBox* Box(QWidget& chooser, const char* name);

// Selects what the field shows and types over it.
void Type(QWidget& chooser, const char* name, int value);
void TypeRgb(QWidget& chooser, Rgb colour);
void Click(QWidget& chooser, const QString& name);

Rgb ShownRgb(QWidget& chooser);
Hsl ShownHsl(QWidget& chooser);

}  // namespace toolkit::qt
