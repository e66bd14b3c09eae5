// The Linux build under another desktop language: the chooser, Qt's own window, speaks it and is
// laid out in its direction; the main window is the program's, the same picture in every one.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "scenario_support.h"

namespace e2e {
namespace {

struct LanguageCase {
  const char* name;
  const char* locale;
  const char* chooser_title;
  bool right_to_left;
};
void PrintTo(const LanguageCase& c, std::ostream* out) {
  *out << c.name;
}

Build NativeIn(const char* locale) {
  return {"Native", [locale] {
            return MakeNativeProgram(ZORBEL_E2E_PROGRAM,
                                     {{"LC_ALL", locale}, {"LANG", locale}, {"LANGUAGE", ""}});
          }};
}

// The light red cell of the basic colours sits in the grid's first column; nothing else in the
// chooser shows that colour while white is chosen.
constexpr Rgb kFirstColumnTint{0xFF, 0x80, 0x80};

class Language : public E2eTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(Language, TranslatesTheChooserAndLeavesTheMainWindowAlone) {
  ASSERT_NO_FATAL_FAILURE(Launch(NativeIn("C")));
  const Image as_described = WaitForStillPicture();
  EndRun();

  ASSERT_NO_FATAL_FAILURE(Launch(NativeIn(GetParam().locale)));
  EXPECT_EQ(x().NetWmName(window_), kTitle);
  EXPECT_TRUE(WaitForStillPicture() == as_described)
      << "the main window is drawn differently in " << GetParam().name;

  ClickOn(kColourButton);
  const std::optional<XWindow> chooser = AwaitWindow(GetParam().chooser_title);
  ASSERT_TRUE(chooser) << "no chooser captioned \"" << GetParam().chooser_title << "\"";
  const Rect area = x().ScreenRect(*chooser);
  ASSERT_TRUE(WaitUntil(
      [&] {
        return Bounds(x().Capture(area), {0, 0, area.width, area.height},
                      [](Rgb p) { return p == kFirstColumnTint; })
            .has_value();
      },
      kStepLimit))
      << "no basic colours shown";
  const Image picture = x().Capture(area);
  picture.SavePng(std::string("chooser_") + GetParam().name + ".png");
  const auto tint =
      Bounds(picture, {0, 0, area.width, area.height}, [](Rgb p) { return p == kFirstColumnTint; });
  // Left to right the grids are the left pane; right to left, the right one.
  EXPECT_EQ(tint->x > area.width / 2, GetParam().right_to_left) << ToString(*tint);

  x().Keys("Escape");
  AwaitGone(*chooser, "the chooser");
}

INSTANTIATE_TEST_SUITE_P(
    Native, Language,
    testing::Values(LanguageCase{"German", "de_DE.UTF-8", "Farbauswahl", false},
                    LanguageCase{"French", "fr_FR.UTF-8", "Sélectionner une couleur", false},
                    LanguageCase{"Arabic", "ar_EG.UTF-8", "اختر لونًا", true},
                    LanguageCase{"Unchanged", "C", "Select Color", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
