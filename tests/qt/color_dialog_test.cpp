// The Qt colour chooser as a widget: what it shows for a request, what typing, clicking and the
// keyboard do to it, and what it answers on OK and on cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "toolkit/qt/color_dialog.h"
#include "toolkit/qt/color_dialog_chooser.h"
#include "toolkit/qt/color_dialog_widgets.h"
#include "toolkit/qt/convert.h"

namespace toolkit::qt {
namespace {

struct Rgb {
  int r, g, b;
};

struct Hsl {
  int h, s, l;
};

ColorDialogRequest Request(TColor colour) {
  ColorDialogRequest request{"Select Color", colour, {}};
  for (int i = 0; i < 16; ++i) request.custom_colors[i] = RGB(i * 16, 255 - i * 16, 0x11);
  return request;
}

QSpinBox* Box(QWidget& dialog, const char* name) {
  auto* box = dialog.findChild<QSpinBox*>(QString::fromLatin1(name));
  EXPECT_NE(box, nullptr) << name;
  return box;
}

QWidget* Part(QWidget& dialog, const QString& name) {
  auto* part = dialog.findChild<QWidget*>(name);
  EXPECT_NE(part, nullptr) << name.toStdString();
  return part;
}

// As a user would: select what the box shows and type over it.
void Type(QWidget& dialog, const char* name, int value) {
  QSpinBox* box = Box(dialog, name);
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, QString::number(value));
  ASSERT_EQ(box->value(), value) << name;
}

void TypeRgb(QWidget& dialog, Rgb c) {
  Type(dialog, "red", c.r);
  Type(dialog, "green", c.g);
  Type(dialog, "blue", c.b);
}

Rgb ShownRgb(QWidget& dialog) {
  return {Box(dialog, "red")->value(), Box(dialog, "green")->value(), Box(dialog, "blue")->value()};
}

Hsl ShownHsl(QWidget& dialog) {
  return {Box(dialog, "hue")->value(), Box(dialog, "saturation")->value(),
          Box(dialog, "luminance")->value()};
}

void Click(QWidget& dialog, const QString& name) {
  QWidget* part = Part(dialog, name);
  QTest::mouseClick(part, Qt::LeftButton, {}, part->rect().center());
}

// Runs the chooser as the driver does, with `user` acting on it once it is open.
std::optional<ColorDialogAnswer> RunWith(const ColorDialogRequest& request,
                                         std::function<void(ColorChooser&)> user,
                                         QWidget* owner = nullptr) {
  QTimer::singleShot(0, [user] {
    auto* chooser = qobject_cast<ColorChooser*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr) << "no chooser open";
    user(*chooser);
    // A test that failed to close it must not hang the run.
    if (chooser->isVisible()) chooser->done(QDialog::Rejected);
  });
  return RunColorChooser(request, owner);
}

TEST(ColorChooserTest, ShowsThePreselectedColourEverywhere) {
  struct Case {
    TColor colour;
    Rgb rgb;
    Hsl hsl;
    const char* selected;  // the cell selected, or null
  };
  const Case cases[] = {
      {clWhite, {255, 255, 255}, {0, 0, 255}, "basic_7"},
      {clMaroon, {128, 0, 0}, {0, 255, 64}, "basic_32"},
      {clNavy, {0, 0, 128}, {240, 255, 64}, "basic_37"},
      {RGB(48, 207, 17), {48, 207, 17}, {110, 216, 112}, "custom_3"},
      {RGB(100, 150, 200), {100, 150, 200}, {210, 121, 150}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    ColorChooser dialog(Request(c.colour));
    EXPECT_EQ(dialog.windowTitle(), "Select Color");
    const Rgb rgb = ShownRgb(dialog);
    EXPECT_EQ(std::tie(rgb.r, rgb.g, rgb.b), std::tie(c.rgb.r, c.rgb.g, c.rgb.b));
    const Hsl hsl = ShownHsl(dialog);
    EXPECT_EQ(std::tie(hsl.h, hsl.s, hsl.l), std::tie(c.hsl.h, c.hsl.s, c.hsl.l));
    EXPECT_EQ(Part(dialog, "swatch")->property("color").value<QColor>(),
              QColor(c.rgb.r, c.rgb.g, c.rgb.b));
    std::vector<QString> selected;
    for (const SwatchCell* cell : dialog.findChildren<SwatchCell*>()) {
      if (cell->Selected()) selected.push_back(cell->objectName());
    }
    if (c.selected != nullptr) {
      EXPECT_EQ(selected, std::vector<QString>{QString::fromLatin1(c.selected)});
    } else {
      EXPECT_TRUE(selected.empty());
    }
  }
}

TEST(ColorChooserTest, ShowsTheRequestsCustomSlots) {
  const ColorDialogRequest request = Request(clBlack);
  ColorChooser dialog(request);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Part(dialog, QStringLiteral("custom_%1").arg(i))->property("color").value<QColor>(),
              ToQColor(request.custom_colors[i]))
        << i;
  }
  EXPECT_EQ(dialog.Answer().custom_colors, request.custom_colors);
}

// Each direction on its own chooser, so neither side's fields are left over from the other.
TEST(ColorChooserTest, RgbAndHslFieldsAgree) {
  struct Case {
    Rgb rgb;
    Hsl hsl;
  };
  const Case cases[] = {
      {{204, 102, 0}, {30, 255, 102}},
      {{100, 150, 200}, {210, 121, 150}},
      {{51, 0, 102}, {270, 255, 51}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b);
    ColorChooser from_rgb(Request(clWhite));
    TypeRgb(from_rgb, c.rgb);
    const Hsl hsl = ShownHsl(from_rgb);
    EXPECT_EQ(std::tie(hsl.h, hsl.s, hsl.l), std::tie(c.hsl.h, c.hsl.s, c.hsl.l));

    ColorChooser from_hsl(Request(clWhite));
    Type(from_hsl, "hue", c.hsl.h);
    Type(from_hsl, "saturation", c.hsl.s);
    Type(from_hsl, "luminance", c.hsl.l);
    const Rgb rgb = ShownRgb(from_hsl);
    EXPECT_EQ(std::tie(rgb.r, rgb.g, rgb.b), std::tie(c.rgb.r, c.rgb.g, c.rgb.b));
    // The fields typed into keep what was typed, and the editor follows.
    const Hsl typed = ShownHsl(from_hsl);
    EXPECT_EQ(std::tie(typed.h, typed.s, typed.l), std::tie(c.hsl.h, c.hsl.s, c.hsl.l));
    auto* field = from_hsl.findChild<HueSatField*>();
    EXPECT_EQ(std::pair(field->Hue(), field->Saturation()), std::pair(c.hsl.h, c.hsl.s));
    EXPECT_EQ(from_hsl.findChild<LuminanceBar*>()->Luminance(), c.hsl.l);
    EXPECT_EQ(from_hsl.CurrentColor(), QColor(c.rgb.r, c.rgb.g, c.rgb.b));
  }
}

TEST(ColorChooserTest, AGreyKeepsTheHueItCameFrom) {
  ColorChooser dialog(Request(RGB(204, 102, 0)));
  Click(dialog, "basic_31");
  const Hsl hsl = ShownHsl(dialog);
  EXPECT_EQ(std::tie(hsl.h, hsl.s, hsl.l), std::tuple(30, 0, 128));
  EXPECT_EQ(dialog.findChild<HueSatField*>()->Hue(), 30);
}

TEST(ColorChooserTest, EditorPartsSetTheColour) {
  struct Case {
    const char* name;
    std::function<void(ColorChooser&)> act;
    Rgb rgb;
  };
  const Case cases[] = {
      {"top right of the field: last hue, full saturation",
       [](ColorChooser& d) {
         QWidget* field = d.findChild<HueSatField*>();
         QTest::mouseClick(field, Qt::LeftButton, {}, {field->width() - 1, 0});
       },
       {128, 0, 2}},
      {"bottom of the luminance bar: black",
       [](ColorChooser& d) {
         QWidget* bar = d.findChild<LuminanceBar*>();
         QTest::mouseClick(bar, Qt::LeftButton, {}, {8, bar->height() - 1});
       },
       {0, 0, 0}},
      {"End on the luminance bar: black",
       [](ColorChooser& d) { QTest::keyClick(d.findChild<LuminanceBar*>(), Qt::Key_End); },
       {0, 0, 0}},
      {"a basic cell", [](ColorChooser& d) { Click(d, "basic_36"); }, {0, 128, 128}},
      {"a custom cell", [](ColorChooser& d) { Click(d, "custom_2"); }, {32, 223, 17}},
      {"arrows in the basic grid",
       [](ColorChooser& d) {
         QWidget* grid = Part(d, "basic_colors");
         QTest::keyClick(grid, Qt::Key_Right);
         QTest::keyClick(grid, Qt::Key_Down);
       },
       // From navy: right to purple, down to the dark purple under it.
       {64, 0, 64}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Navy's luminance is low enough for the field to show colour at it.
    ColorChooser dialog(Request(clNavy));
    dialog.show();
    c.act(dialog);
    const Rgb rgb = ShownRgb(dialog);
    EXPECT_EQ(std::tie(rgb.r, rgb.g, rgb.b), std::tie(c.rgb.r, c.rgb.g, c.rgb.b));
    EXPECT_EQ(dialog.Answer().color, RGB(c.rgb.r, c.rgb.g, c.rgb.b));
  }
}

TEST(ColorChooserTest, TypedColourIsTheAnswerOnConfirm) {
  struct Case {
    const char* how;
    std::function<void(ColorChooser&)> confirm;
  };
  const Case cases[] = {
      {"Enter in a field",
       [](ColorChooser& d) { QTest::keyClick(Box(d, "blue"), Qt::Key_Return); }},
      {"OK button",
       [](ColorChooser& d) {
         d.findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Ok)->click();
       }},
      {"Enter on Add to Custom Colors",
       [](ColorChooser& d) {
         QWidget* add = Part(d, "add_custom");
         add->setFocus();
         QTest::keyClick(add, Qt::Key_Return);
       }},
  };
  const Rgb colours[] = {{12, 200, 99}, {255, 0, 0}, {0, 0, 0}};
  QWidget owner;
  owner.show();
  for (const Case& c : cases) {
    for (const Rgb& colour : colours) {
      SCOPED_TRACE(testing::Message()
                   << c.how << " " << colour.r << "," << colour.g << "," << colour.b);
      std::optional<ColorDialogAnswer> answer = RunWith(
          Request(clWhite),
          [&](ColorChooser& d) {
            EXPECT_TRUE(d.isModal());
            EXPECT_EQ(d.parentWidget(), &owner);
            TypeRgb(d, colour);
            c.confirm(d);
          },
          &owner);
      ASSERT_TRUE(answer.has_value());
      EXPECT_EQ(answer->color, RGB(colour.r, colour.g, colour.b));
      EXPECT_EQ(answer->custom_colors, Request(clWhite).custom_colors);
    }
  }
}

TEST(ColorChooserTest, CancelAnswersNothing) {
  struct Case {
    const char* how;
    std::function<void(ColorChooser&)> cancel;
  };
  const Case cases[] = {
      {"Escape", [](ColorChooser& d) { QTest::keyClick(Box(d, "red"), Qt::Key_Escape); }},
      {"Cancel button",
       [](ColorChooser& d) {
         d.findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Cancel)->click();
       }},
      {"close box", [](ColorChooser& d) { d.close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    bool closed = false;
    std::optional<ColorDialogAnswer> answer = RunWith(Request(clWhite), [&](ColorChooser& d) {
      TypeRgb(d, {1, 2, 3});
      c.cancel(d);
      closed = !d.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(answer.has_value());
  }
}

TEST(ColorChooserTest, AddToCustomColorsFillsSlots) {
  enum class Step { kType, kPickCustom, kAdd };
  struct Action {
    Step step;
    Rgb colour{};
    int slot = 0;
  };
  struct Case {
    const char* name;
    std::vector<Action> actions;
    std::vector<std::pair<int, Rgb>> expected;  // slots that change
  };
  const Case cases[] = {
      {"next slots in turn",
       {{Step::kType, {10, 20, 30}}, {Step::kAdd}, {Step::kType, {40, 50, 60}}, {Step::kAdd}},
       {{0, {10, 20, 30}}, {1, {40, 50, 60}}}},
      {"the picked slot, then the one after it",
       {{Step::kPickCustom, {}, 5},
        {Step::kType, {70, 80, 90}},
        {Step::kAdd},
        {Step::kType, {1, 2, 3}},
        {Step::kAdd}},
       {{5, {70, 80, 90}}, {6, {1, 2, 3}}}},
      {"round from the last slot to the first",
       {{Step::kPickCustom, {}, 15},
        {Step::kType, {9, 9, 9}},
        {Step::kAdd},
        {Step::kType, {8, 8, 8}},
        {Step::kAdd}},
       {{15, {9, 9, 9}}, {0, {8, 8, 8}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ColorDialogRequest request = Request(clWhite);
    std::optional<ColorDialogAnswer> answer = RunWith(request, [&](ColorChooser& d) {
      for (const Action& a : c.actions) {
        switch (a.step) {
          case Step::kType:
            TypeRgb(d, a.colour);
            break;
          case Step::kPickCustom:
            Click(d, QStringLiteral("custom_%1").arg(a.slot));
            break;
          case Step::kAdd:
            Click(d, "add_custom");
            break;
        }
      }
      QTest::keyClick(&d, Qt::Key_Return);
    });
    ASSERT_TRUE(answer.has_value());
    std::array<TColor, 16> expected = request.custom_colors;
    for (const auto& [slot, colour] : c.expected)
      expected[slot] = RGB(colour.r, colour.g, colour.b);
    EXPECT_EQ(answer->custom_colors, expected);
  }
}

TEST(ColorChooserTest, TabVisitsEveryPartInReadingOrder) {
  ColorChooser dialog(Request(clWhite));
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  Part(dialog, "basic_colors")->setFocus(Qt::TabFocusReason);
  std::vector<std::string> visited;
  for (int i = 0; i < 13; ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // A spin box's focus sits in its line edit; the button box's buttons go by their text.
    if (auto* spin = qobject_cast<QSpinBox*>(focus->parentWidget())) focus = spin;
    auto* button = qobject_cast<QPushButton*>(focus);
    visited.push_back((button != nullptr && focus->objectName().isEmpty()
                           ? button->text().remove(QLatin1Char('&'))
                           : focus->objectName())
                          .toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  const std::vector<std::string> expected = {"basic_colors",  "custom_colors", "hue_saturation",
                                             "luminance_bar", "hue",           "saturation",
                                             "luminance",     "red",           "green",
                                             "blue",          "add_custom",    "OK",
                                             "Cancel"};
  EXPECT_EQ(visited, expected);
}

}  // namespace
}  // namespace toolkit::qt

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs the application too, and has no display to go to.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
