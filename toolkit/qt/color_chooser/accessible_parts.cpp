/*
 * Wraps the chooser's widgets in accessibility interfaces, chosen by the object's type in
 * AccessibleChooserPart. Colour, selection and value are read from the widget when asked for, so
 * the wrappers need no notice of changes. The field and the bar share one slider class, which
 * holds the name and range and leaves reading and moving to its subclasses; a new value goes to
 * the widget's own Change.
 */
#include "accessible_parts.h"

#include <QAccessibleWidget>
#include <utility>

#include "hue_field.h"
#include "swatches.h"

namespace toolkit::qt {

namespace {

QString RgbText(QColor colour) {
  return QStringLiteral("red %1, green %2, blue %3")
      .arg(colour.red())
      .arg(colour.green())
      .arg(colour.blue());
}

// A cell: its colour's name and values; selectable, selected when it is the grid's choice, and
// focused when the keyboard is on it.
class AccessibleCell final : public QAccessibleWidget {
 public:
  explicit AccessibleCell(SwatchCell* cell) : QAccessibleWidget(cell, QAccessible::ListItem) {}

  // For the basic colour 0xC06000 the name reads deep orange: red 192, green 96, blue 0.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name)
      return Cell().Name() + QStringLiteral(": ") + RgbText(Cell().Color());
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.selectable = true;
    s.selected = Cell().Selected();
    s.focusable = true;
    // Replaces the base class's answer, which follows Qt's widget focus, with the cell's own word
    // on whether the keyboard is on it.
    s.focused = Cell().HasKeyboard();
    return s;
  }

 private:
  // The cast holds because the constructor accepts nothing but a SwatchCell.
  const SwatchCell& Cell() const { return *static_cast<const SwatchCell*>(object()); }
};

// A slider with its range, its value, and the widget's way of moving as the user moves it.
class AccessibleSlider : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  AccessibleSlider(QWidget* widget, QString name, int max)
      : QAccessibleWidget(widget, QAccessible::Slider), name_(std::move(name)), max_(max) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The value interface is a second base with its own address inside the object, so the cast
    // must come before the pointer becomes void*; Qt casts it straight back to that type.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return name_;
    if (t == QAccessible::Value) return QString::number(Value());
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return Value(); }
  void setCurrentValue(const QVariant& value) override { Move(value.toInt()); }
  QVariant maximumValue() const override { return max_; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 protected:
  // Asked on each query, so no value is kept here that could lag behind the widget.
  virtual int Value() const = 0;
  virtual void Move(int value) = 0;

 private:
  QString name_;
  int max_;
};

// The field's value is the hue; its description gives both hue and saturation.
class AccessibleField final : public AccessibleSlider {
 public:
  explicit AccessibleField(HueSatField* field)
      : AccessibleSlider(field, QStringLiteral("Hue and saturation"), kMaxHue) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) {
      return QStringLiteral("hue %1, saturation %2").arg(Field().Hue()).arg(Field().Saturation());
    }
    return AccessibleSlider::text(t);
  }

 private:
  HueSatField& Field() const { return *static_cast<HueSatField*>(object()); }
  int Value() const override { return Field().Hue(); }
  // A slider moves one number, so the saturation goes back in as it was: from hue 120 and
  // saturation 200, a move to 130 gives 130 and 200.
  void Move(int hue) override { Field().Change(hue, Field().Saturation()); }
};

class AccessibleBar final : public AccessibleSlider {
 public:
  explicit AccessibleBar(LuminanceBar* bar)
      : AccessibleSlider(bar, QStringLiteral("Luminance"), kMaxLevel) {}

 private:
  LuminanceBar& Bar() const { return *static_cast<LuminanceBar*>(object()); }
  int Value() const override { return Bar().Luminance(); }
  void Move(int luminance) override { Bar().Change(luminance); }
};

}  // namespace

// Qt asks its installed factories in turn until one answers, so null leaves the object to the
// others; a null object fails each cast and ends there too. Qt takes ownership of the interface
// returned.
QAccessibleInterface* AccessibleChooserPart(const QString&, QObject* object) {
  if (auto* cell = qobject_cast<SwatchCell*>(object)) return new AccessibleCell(cell);
  // A grid is a list of colours, named by its label.
  if (auto* grid = qobject_cast<SwatchGrid*>(object)) {
    return new QAccessibleWidget(grid, QAccessible::List);
  }
  if (auto* field = qobject_cast<HueSatField*>(object)) return new AccessibleField(field);
  if (auto* bar = qobject_cast<LuminanceBar*>(object)) return new AccessibleBar(bar);
  return nullptr;
}

}  // namespace toolkit::qt
