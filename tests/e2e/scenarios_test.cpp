// What a user meets: the built program in an X server of its own, driven with the mouse and the
// keyboard and judged by the pixels on the screen. Every scenario runs against every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "scenario_support.h"

namespace e2e {
namespace {

// The Windows build under Wine, where it takes part.
std::vector<Build> WineBuilds() {
  std::vector<Build> builds = Builds();
  std::erase_if(builds, [](const Build& build) { return build.name != "Wine"; });
  return builds;
}

// ---- 1. Start-up ----

class StartUp : public E2eTest, public testing::WithParamInterface<Build> {};

TEST_P(StartUp, ShowsTheDescribedWindowWithNothingDrawn) {
  ASSERT_NO_FATAL_FAILURE(Launch(GetParam()));
  EXPECT_EQ(x().NetWmName(window_), kTitle);
  EXPECT_EQ(x().WmName(window_), kTitle);
  const Rect window = x().ScreenRect(window_);
  EXPECT_EQ(window.x, 187);
  EXPECT_EQ(window.y, 208);
  EXPECT_EQ(client_.width, 553);
  EXPECT_EQ(client_.height, 403);

  const Image image = Client();
  const Rgb face = program().FaceColour();
  ASSERT_NE(face, kWhite);
  EXPECT_EQ(CountOutside(image, {kGoButton, kColourButton}, [&](Rgb p) { return p != face; }), 0)
      << "something other than the face colour outside the buttons";
  for (const Rect& button : {kGoButton, kColourButton}) {
    SCOPED_TRACE("button at " + ToString(button));
    EXPECT_EQ(Describe(Bounds(image, button.Grown(8), [&](Rgb p) { return p != face; })),
              ToString(button));
  }
  // Captions in a 20 px face: "GO" has capitals only, about 15 px tall; the other caption
  // reaches from the ascenders to the descenders, about 20 px.
  const auto go_ink = Bounds(image, kGoButton.Grown(-4), IsDark);
  ASSERT_TRUE(go_ink) << "no caption on GO";
  EXPECT_GE(go_ink->height, 13) << ToString(*go_ink);
  EXPECT_LE(go_ink->height, 17) << ToString(*go_ink);
  const auto colour_ink = Bounds(image, kColourButton.Grown(-4), IsDark);
  ASSERT_TRUE(colour_ink) << "no caption on the colour button";
  EXPECT_GE(colour_ink->height, 17) << ToString(*colour_ink);
  EXPECT_LE(colour_ink->height, 24) << ToString(*colour_ink);
}

INSTANTIATE_TEST_SUITE_P(Builds, StartUp, testing::ValuesIn(Builds()),
                         [](const auto& info) { return info.param.name; });

// ---- 2 and 3. The greeting, however GO is pressed ----

class Greeting;
struct GoPress {
  const char* name;
  std::function<void(Greeting&)> press;
};
void PrintTo(const GoPress& press, std::ostream* out) {
  *out << press.name;
}

class Greeting : public E2eTest, public testing::WithParamInterface<std::tuple<Build, GoPress>> {
 public:
  static std::vector<GoPress> Presses();
};

std::vector<GoPress> Greeting::Presses() {
  return {
      {"Click", [](Greeting& test) { test.ClickOn(kGoButton); }},
      // GO during a run clears the area and starts again from the top left.
      {"ClickAgainMidRun",
       [](Greeting& test) {
         test.ClickOn(kGoButton);
         std::optional<Rect> mid;
         ASSERT_TRUE(WaitUntil(
             [&] {
               mid = RedInk(test.Client());
               return mid && mid->x >= 40 && mid->x <= 150;
             },
             kStepLimit))
             << "no moving \"Hello\" seen; red ink at " << Describe(mid);
         test.ClickOn(kGoButton);
         std::optional<Rect> again;
         EXPECT_TRUE(WaitUntil(
             [&] {
               again = RedInk(test.Client());
               return again && again->x < mid->x;
             },
             kStepLimit))
             << "the run did not start again; red ink at " << Describe(again);
       }},
      // GO is the first tab stop, so it has the focus from the start.
      {"SpaceAtStart",
       [](Greeting& test) {
         test.FocusWindow();
         test.x().Keys("space");
       }},
      {"TabTabSpace",
       [](Greeting& test) {
         test.FocusWindow();
         test.x().Keys("Tab");
         test.x().Keys("Tab");
         test.x().Keys("space");
       }},
  };
}

TEST_P(Greeting, EndsWithRedGreetingOnWhite) {
  const auto& [build, go] = GetParam();
  ASSERT_NO_FATAL_FAILURE(Launch(build));
  ASSERT_NO_FATAL_FAILURE(go.press(*this));
  const Image end = WaitForGreeting();
  ExpectGreeting(end);
}

INSTANTIATE_TEST_SUITE_P(Builds, Greeting,
                         testing::Combine(testing::ValuesIn(Builds()),
                                          testing::ValuesIn(Greeting::Presses())),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

// ---- 3. Tab moves the focus between the two buttons ----

class Focus : public E2eTest, public testing::WithParamInterface<Build> {};

TEST_P(Focus, TabGoesToTheColourButtonAndBackToGo) {
  ASSERT_NO_FATAL_FAILURE(Launch(GetParam()));
  FocusWindow();
  const Image start = Client();

  // The focused button looks different; the one that loses the focus looks as it did at rest.
  x().Keys("Tab");
  EXPECT_TRUE(WaitUntil([&] { return Client().Crop(kColourButton) != start.Crop(kColourButton); },
                        kStepLimit))
      << "the colour button did not show the focus";
  const Image on_colour = WaitForStillPicture();

  x().Keys("Tab");
  EXPECT_TRUE(WaitUntil(
      [&] {
        const Image now = Client();
        return now.Crop(kGoButton) != on_colour.Crop(kGoButton) &&
               now.Crop(kColourButton) == start.Crop(kColourButton);
      },
      kStepLimit))
      << "the focus did not go back from the colour button to GO";
}

INSTANTIATE_TEST_SUITE_P(Builds, Focus, testing::ValuesIn(Builds()),
                         [](const auto& info) { return info.param.name; });

// ---- 4. Closing the window ends the program ----

class Closing : public E2eTest, public testing::WithParamInterface<Build> {};

TEST_P(Closing, AtRestEndsTheProgramWithExitCodeZero) {
  ASSERT_NO_FATAL_FAILURE(Launch(GetParam()));
  CloseAndExpectStatusZero();
}

TEST_P(Closing, DuringTheAnimationEndsTheProgramWithExitCodeZero) {
  ASSERT_NO_FATAL_FAILURE(Launch(GetParam()));
  ClickOn(kGoButton);
  ASSERT_TRUE(WaitUntil([&] { return RedInk(Client()).has_value(); }, kStepLimit))
      << "the animation did not start";
  CloseAndExpectStatusZero();
}

INSTANTIATE_TEST_SUITE_P(Builds, Closing, testing::ValuesIn(Builds()),
                         [](const auto& info) { return info.param.name; });

// ---- 5. Choosing the background colour ----

// Each visit clicks the colour button and makes its choices in the chooser in turn: red is
// refused with a message box, after which the chooser opens again. No colour: OK on what the
// chooser shows.
struct ColourCase {
  const char* name;
  std::vector<std::vector<std::optional<Rgb>>> visits;
  Rgb expected;
};
void PrintTo(const ColourCase& c, std::ostream* out) {
  *out << c.name;
}

constexpr Rgb kTeal{0, 128, 128};
constexpr Rgb kYellow{255, 255, 0};

class Colour : public E2eTest, public testing::WithParamInterface<std::tuple<Build, ColourCase>> {};

TEST_P(Colour, ClearsTheClientAreaAndGreetsOnIt) {
  const auto& [build, colour_case] = GetParam();
  ASSERT_NO_FATAL_FAILURE(Launch(build));
  for (const auto& visit : colour_case.visits) {
    ClickOn(kColourButton);
    for (const std::optional<Rgb>& choice : visit) {
      SCOPED_TRACE("choosing " + (choice ? ToString(*choice) : std::string("as shown")));
      const std::optional<XWindow> chooser = AwaitWindow(program().ChooserTitle());
      ASSERT_TRUE(chooser);
      program().ChooseColour(x(), *chooser, choice);
      AwaitGone(*chooser, "the chooser");
      if (choice == kRed) {
        // The refusal names the program in its caption and is answered with OK.
        const std::optional<XWindow> box = AwaitWindow(kMessageCaption);
        ASSERT_TRUE(box);
        EXPECT_TRUE(x().Focus(*box, kStepLimit));
        x().Keys("Return");
        AwaitGone(*box, "the message box");
      }
    }
  }
  const Rgb expected = colour_case.expected;
  EXPECT_TRUE(WaitUntil([&] { return Client().At(2, 2) == expected; }, kStepLimit));
  EXPECT_EQ(CountOutside(WaitForStillPicture(), {kGoButton, kColourButton},
                         [&](Rgb p) { return p != expected; }),
            0)
      << "the client area outside the buttons is not all " << ToString(expected);

  // GO clears to the chosen colour, and the run erases its steps in it.
  ClickOn(kGoButton);
  ExpectGreeting(WaitForGreeting(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Builds, Colour,
    testing::Combine(
        testing::ValuesIn(Builds()),
        testing::Values(
            ColourCase{"Teal", {{kTeal}}, kTeal},
            ColourCase{"RedRefusedThenYellow", {{kRed, kYellow}}, kYellow},
            // The chooser's own colour is black; it opens on the window's white instead.
            ColourCase{"OpensOnTheCurrentColour", {{std::nullopt}}, kWhite})),
    [](const auto& info) {
      return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
    });

// ---- 6. A repaint shows the background where the drawing was ----

// The Windows canvas draws straight on the window and keeps no picture of it: a part of the
// client area that the system repaints, as it does one that comes back into view, is painted
// again with the window's face colour, and the rest keeps the drawing. Whether Wine repaints
// what was covered or off the screen depends on its release (Wine 10 keeps it), so another
// program asks for the repaint, as any program on the desktop can. The Linux build keeps its
// drawing, so only the Windows build is run here.
class Repaint : public E2eTest, public testing::WithParamInterface<Build> {};

TEST_P(Repaint, WhatTheSystemRepaintsShowsTheFaceColour) {
  ASSERT_TRUE(std::filesystem::is_regular_file(ZORBEL_E2E_REPAINT_REQUEST))
      << "the test's own Windows program " ZORBEL_E2E_REPAINT_REQUEST
         " is missing: build the windows-release-tests preset first";
  ASSERT_NO_FATAL_FAILURE(Launch(GetParam()));
  ClickOn(kGoButton);
  const Image greeted = WaitForGreeting();

  // To the middle of "Hello from", whose red must be left beyond it.
  const Rect back{0, 0, 290, client_.height};
  ASSERT_NO_FATAL_FAILURE(
      RunBesideUnderWine({ZORBEL_E2E_REPAINT_REQUEST, "0", "0", std::to_string(back.width),
                          std::to_string(back.height)}));
  const Rgb face = program().FaceColour();
  ASSERT_TRUE(WaitUntil(
      [&] {
        return CountOutside(Client().Crop(back), {kColourButton},
                            [&](Rgb p) { return p != face; }) == 0;
      },
      kStepLimit))
      << "what was repainted is not all the face colour; red ink at " << Describe(RedInk(Client()));
  const Image after = WaitForStillPicture();
  const Rect stayed{back.width, 0, client_.width - back.width, client_.height};
  EXPECT_TRUE(after.Crop(stayed) == greeted.Crop(stayed))
      << "the drawing changed where no repaint was asked for";
  EXPECT_TRUE(RedInk(after)) << "nothing of the greeting is left";
}

INSTANTIATE_TEST_SUITE_P(Builds, Repaint, testing::ValuesIn(WineBuilds()),
                         [](const auto& info) { return info.param.name; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Repaint);

}  // namespace
}  // namespace e2e
