// The chooser's user behind chooser_user.h.
#include "tests/widgets/support/qt/chooser_user.h"

#include <QSpinBox>
#include <QTest>
#include <stdexcept>
#include <string>

namespace toolkit::qt {

QWidget* Part(QWidget& chooser, const QString& name) {
  auto* part = chooser.findChild<QWidget*>(name);
  if (part == nullptr) throw std::logic_error("the chooser has no part " + name.toStdString());
  return part;
}

// The type counts as well as the name: a part called `name` that is not a QSpinBox is reported as
// missing.
QSpinBox* Box(QWidget& chooser, const char* name) {
  auto* box = chooser.findChild<QSpinBox*>(QString::fromLatin1(name));
  if (box == nullptr) throw std::logic_error(std::string("the chooser has no field ") + name);
  return box;
}

void Type(QWidget& chooser, const char* name, int value) {
  QSpinBox* box = Box(chooser, name);
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, QString::number(value));
  // Catches a value the field would not take. If its maximum were 255, typing 300 would have the
  // last zero refused, leaving 30, and this would throw.
  if (box->value() != value) {
    throw std::logic_error(std::string("the chooser's ") + name + " field shows " +
                           std::to_string(box->value()) + " once " + std::to_string(value) +
                           " was typed");
  }
}

void TypeRgb(QWidget& chooser, Rgb colour) {
  Type(chooser, "red", colour.r);
  Type(chooser, "green", colour.g);
  Type(chooser, "blue", colour.b);
}

// Sends a real mouse press and release at the middle of the part, in the part's own coordinates,
// so widgets that are not buttons can be clicked too.
void Click(QWidget& chooser, const QString& name) {
  QWidget* part = Part(chooser, name);
  QTest::mouseClick(part, Qt::LeftButton, {}, part->rect().center());
}

Rgb ShownRgb(QWidget& chooser) {
  return {Box(chooser, "red")->value(), Box(chooser, "green")->value(),
          Box(chooser, "blue")->value()};
}

// Reads the fields' own whole numbers without converting from the RGB ones, so a test can compare
// the two sets.
Hsl ShownHsl(QWidget& chooser) {
  return {Box(chooser, "hue")->value(), Box(chooser, "saturation")->value(),
          Box(chooser, "luminance")->value()};
}

}  // namespace toolkit::qt
