/*
 * Finds the chooser's child widgets by object name and acts on them with simulated key presses and
 * clicks. Typing and reading both go through the same lookup of a number field, which records a
 * test failure when the name is missing.
 */
#include "chooser_user.h"

#include <gtest/gtest.h>

#include <QSpinBox>
#include <QTest>

namespace toolkit::qt {

QWidget* Part(QWidget& chooser, const QString& name) {
  auto* part = chooser.findChild<QWidget*>(name);
  EXPECT_NE(part, nullptr) << name.toStdString();
  return part;
}

QSpinBox* Box(QWidget& chooser, const char* name) {
  auto* box = chooser.findChild<QSpinBox*>(QString::fromLatin1(name));
  EXPECT_NE(box, nullptr) << name;
  return box;
}

// A value the field does not accept fails the check. That ends only this call, so TypeRgb still
// goes on to the next field.
void Type(QWidget& chooser, const char* name, int value) {
  QSpinBox* box = Box(chooser, name);
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, QString::number(value));
  ASSERT_EQ(box->value(), value) << name;
}

void TypeRgb(QWidget& chooser, Rgb colour) {
  Type(chooser, "red", colour.r);
  Type(chooser, "green", colour.g);
  Type(chooser, "blue", colour.b);
}

void Click(QWidget& chooser, const QString& name) {
  QWidget* part = Part(chooser, name);
  QTest::mouseClick(part, Qt::LeftButton, {}, part->rect().center());
}

Rgb ShownRgb(QWidget& chooser) {
  return {Box(chooser, "red")->value(), Box(chooser, "green")->value(),
          Box(chooser, "blue")->value()};
}

Hsl ShownHsl(QWidget& chooser) {
  return {Box(chooser, "hue")->value(), Box(chooser, "saturation")->value(),
          Box(chooser, "luminance")->value()};
}

}  // namespace toolkit::qt
