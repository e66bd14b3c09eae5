// The colour chooser window on its own, in QColor terms: what it shows for an initial colour and
// its custom slots, and what typing, clicking and the keyboard do to it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "color_chooser.h"
#include "hue_field.h"
#include "swatches.h"
#include "tests/widgets/support/qt/chooser_user.h"

namespace toolkit::qt {
namespace {

// Sixteen custom slots, each of its own colour.
std::vector<QColor> Customs() {
  std::vector<QColor> colours;
  // Slot 2 becomes (32, 223, 17) and slot 3 (48, 207, 17). Cases below spell these values out, so
  // a change to the formula must be carried there too.
  for (int i = 0; i < 16; ++i) colours.emplace_back(i * 16, 255 - i * 16, 0x11);
  return colours;
}

const QColor kWhite(255, 255, 255);
const QColor kNavy(0, 0, 128);

TEST(ColorChooserTest, ShowsTheInitialColourEverywhere) {
  struct Case {
    QColor colour;
    Hsl hsl;
    const char* selected;  // the cell selected, or null
  };
  // Hue is in degrees, saturation and luminance run from 0 to 255. For (48, 207, 17) the luminance
  // is (207 + 17) / 2 = 112, the saturation 190 / 224 of 255, so 216, and the hue 120 - 60 * 31 /
  // 190, so 110. White has no hue and is shown with 0.
  const Case cases[] = {
      {kWhite, {0, 0, 255}, "basic_7"},
      {QColor(128, 0, 0), {0, 255, 64}, "basic_32"},
      {kNavy, {240, 255, 64}, "basic_37"},
      {QColor(48, 207, 17), {110, 216, 112}, "custom_3"},
      {QColor(100, 150, 200), {210, 121, 150}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour.name().toStdString());
    ColorChooser dialog(c.colour, Customs());
    EXPECT_EQ(dialog.windowTitle(), "Color");
    EXPECT_EQ(ShownRgb(dialog), (Rgb{c.colour.red(), c.colour.green(), c.colour.blue()}));
    EXPECT_EQ(ShownHsl(dialog), c.hsl);
    EXPECT_EQ(Part(dialog, "swatch")->property("color").value<QColor>(), c.colour);
    EXPECT_EQ(dialog.CurrentColor(), c.colour);
    // Gathers the selected cells of both grids, so the comparison also fails when a second cell is
    // selected beside the right one.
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

TEST(ColorChooserTest, ShowsItsCustomSlots) {
  const std::vector<QColor> customs = Customs();
  ColorChooser dialog(Qt::black, customs);
  for (int i = 0; i < 16; ++i) {
    // The cell's own colour is checked here and the list handed back to callers below, as one
    // could be right without the other.
    EXPECT_EQ(Part(dialog, QStringLiteral("custom_%1").arg(i))->property("color").value<QColor>(),
              customs[i])
        << i;
  }
  EXPECT_EQ(dialog.CustomColors(), customs);
}

// Each direction on its own chooser, so neither side's fields are left over from the other.
TEST(ColorChooserTest, RgbAndHslFieldsAgree) {
  struct Case {
    Rgb rgb;
    Hsl hsl;
  };
  // The triples must survive rounding in both directions. Going back from {210, 121, 150}, the
  // channels spread over 121 / 255 * 210 = 99.6 around 150, which rounds to 100 and 200 again.
  const Case cases[] = {
      {{204, 102, 0}, {30, 255, 102}},
      {{100, 150, 200}, {210, 121, 150}},
      {{51, 0, 102}, {270, 255, 51}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.rgb));
    ColorChooser from_rgb(kWhite, Customs());
    TypeRgb(from_rgb, c.rgb);
    EXPECT_EQ(ShownHsl(from_rgb), c.hsl);

    ColorChooser from_hsl(kWhite, Customs());
    // The order matters: at white's luminance of 255, neither the hue nor the saturation changes
    // the colour. The chooser has to hold both until the luminance is typed, or the result would
    // be a grey.
    Type(from_hsl, "hue", c.hsl.h);
    Type(from_hsl, "saturation", c.hsl.s);
    Type(from_hsl, "luminance", c.hsl.l);
    EXPECT_EQ(ShownRgb(from_hsl), c.rgb);
    // The fields typed into keep what was typed, and the editor follows.
    EXPECT_EQ(ShownHsl(from_hsl), c.hsl);
    auto* field = from_hsl.findChild<HueSatField*>();
    EXPECT_EQ(std::pair(field->Hue(), field->Saturation()), std::pair(c.hsl.h, c.hsl.s));
    EXPECT_EQ(from_hsl.findChild<LuminanceBar*>()->Luminance(), c.hsl.l);
    // QColor's equality also compares the colour model, so an answer held as HSL would fail here
    // even with the same red, green and blue.
    EXPECT_EQ(from_hsl.CurrentColor(), QColor(c.rgb.r, c.rgb.g, c.rgb.b));
  }
}

TEST(ColorChooserTest, AGreyKeepsTheHueItCameFrom) {
  ColorChooser dialog(QColor(204, 102, 0), Customs());
  // The cell is a mid grey, whose hue QColor reports as -1. Working the hue out afresh from the
  // new colour would lose the 30 that (204, 102, 0) brought; saturation and luminance do follow
  // the grey.
  Click(dialog, "basic_31");
  EXPECT_EQ(ShownHsl(dialog), (Hsl{30, 0, 128}));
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
         // The last column is hue 359, not 360. At navy's luminance of 64 and full saturation the
         // channels run from 0 to 128, and one degree short of red leaves blue at 128 / 60, about
         // 2, hence (128, 0, 2).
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
    ColorChooser dialog(kNavy, Customs());
    // Showing the dialog lays it out; the acts work out where to click from the parts' widths and
    // heights, which are not final before that.
    dialog.show();
    c.act(dialog);
    EXPECT_EQ(ShownRgb(dialog), c.rgb);
    EXPECT_EQ(dialog.CurrentColor(), QColor(c.rgb.r, c.rgb.g, c.rgb.b));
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
  // Picking a slot makes it the target of the next add, and each add moves the target on by one,
  // wrapping after 15. In the last case the first add fills slot 15 and the second slot 0. Without
  // a pick, filling starts at slot 0.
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
    ColorChooser dialog(kWhite, Customs());
    dialog.show();
    for (const Action& a : c.actions) {
      switch (a.step) {
        case Step::kType:
          TypeRgb(dialog, a.colour);
          break;
        case Step::kPickCustom:
          Click(dialog, QStringLiteral("custom_%1").arg(a.slot));
          break;
        case Step::kAdd:
          Click(dialog, "add_custom");
          break;
      }
    }
    // Starts from the full original set, so an add that also disturbed a slot not listed in the
    // case is caught.
    std::vector<QColor> expected = Customs();
    for (const auto& [slot, colour] : c.expected) expected[slot] = {colour.r, colour.g, colour.b};
    EXPECT_EQ(dialog.CustomColors(), expected);
  }
}

TEST(ColorChooserTest, TabVisitsEveryPartInReadingOrder) {
  ColorChooser dialog(kWhite, Customs());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // The window's own focus, and keys sent to it, whether or not the window system made it the
  // active window: a Wayland compositor decides that itself, and may not.
  Part(dialog, "basic_colors")->setFocus(Qt::TabFocusReason);
  std::vector<std::string> visited;
  // Thirteen is the length of the expected list below; a part added to the tab order needs both
  // changed.
  for (int i = 0; i < 13; ++i) {
    QWidget* focus = dialog.focusWidget();
    ASSERT_NE(focus, nullptr);
    // A spin box's focus sits in its line edit; the button box's buttons go by their text.
    if (auto* spin = qobject_cast<QSpinBox*>(focus->parentWidget())) focus = spin;
    auto* button = qobject_cast<QPushButton*>(focus);
    // The buttons of the button box have no object name here, so their text stands in, without the
    // ampersand that marks the shortcut key.
    visited.push_back((button != nullptr && focus->objectName().isEmpty()
                           ? button->text().remove(QLatin1Char('&'))
                           : focus->objectName())
                          .toStdString());
    // Sent to the real focus widget, not to `focus`, which may by now point at the spin box around
    // it.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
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
