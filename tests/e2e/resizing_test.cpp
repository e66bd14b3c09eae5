// The main window resized and minimised by the user: the buttons stay where the description puts
// them, an enlarged window shows the face colour where it grew, a window shrunk below its buttons
// clips them in place and still runs GO to the greeting, and a run goes on while the window is
// minimised.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>

#include "scenario_support.h"
#include "window_hands.h"

namespace e2e {
namespace {

// The part of `r` inside a client area of the given size.
Rect Clip(const Rect& r, int width, int height) {
  const int left = std::clamp(r.x, 0, width), top = std::clamp(r.y, 0, height);
  const int right = std::clamp(r.x + r.width, 0, width);
  const int bottom = std::clamp(r.y + r.height, 0, height);
  return {left, top, right - left, bottom - top};
}

class Resizing : public E2eTest, public testing::WithParamInterface<Build> {
 protected:
  void LaunchIt() {
    ASSERT_NO_FATAL_FAILURE(Launch(GetParam()));
    hands_.emplace(x(), window_, OwnFrame(), DisplayName());
    start_ = Client();
  }

  // Under Wine the program draws its own frame and is worked through it, as a user would; the
  // Linux build gets the same from a window manager's hands.
  bool OwnFrame() const { return GetParam().name == "Wine"; }

  // Gives the client area this size and waits until it has it and is painted still.
  void ResizeClient(int width, int height) {
    hands_->ResizeBy(width - client_.width, height - client_.height);
    ASSERT_TRUE(WaitUntil(
        [&] {
          client_ = program().ClientArea(x(), window_);
          return client_.width == width && client_.height == height;
        },
        kStepLimit))
        << "the client area is " << ToString(client_) << ", not " << width << " x " << height;
    WaitForStillPicture(300ms);
  }

  // Each button shows as it did `before`, in its place, as far as the client area reaches.
  static void ExpectButtonsInPlace(const Image& before, const Image& now) {
    for (const Rect& button : {kGoButton, kColourButton}) {
      const Rect part = Clip(button, now.Width(), now.Height());
      if (part.width == 0 || part.height == 0) continue;
      EXPECT_TRUE(now.Crop(part) == before.Crop(part))
          << "the button at " << ToString(button) << " moved or changed; shown part "
          << ToString(part);
    }
  }

  std::optional<UserHands> hands_;
  Image start_;  // the client area as first shown
};

TEST_P(Resizing, EnlargedKeepsTheButtonsAndShowsTheFaceColourWhereItGrew) {
  ASSERT_NO_FATAL_FAILURE(LaunchIt());
  const int width = start_.Width(), height = start_.Height();
  ClickOn(kGoButton);
  WaitForGreeting();
  x().MoveMouse(0, 0);  // off GO, which would show the pointer over it
  const Image greeted = WaitForStillPicture();
  ASSERT_NO_FATAL_FAILURE(ResizeClient(width + 250, height + 200));
  const Image now = Client();
  ExpectButtonsInPlace(greeted, now);
  const Rgb face = program().FaceColour();
  EXPECT_EQ(CountOutside(now, {{0, 0, width, height}}, [&](Rgb p) { return p != face; }), 0)
      << "the area the window grew by is not all the face colour " << ToString(face);
  // The Linux build keeps what was drawn; the Windows build leaves its repainting to the program.
  if (!OwnFrame()) {
    EXPECT_TRUE(now.Crop({0, 0, width, height}) == greeted)
        << "the drawing was not kept; red ink at " << Describe(RedInk(now));
  }
}

TEST_P(Resizing, ShrunkBelowTheButtonsClipsThemInPlaceAndGoStillGreets) {
  ASSERT_NO_FATAL_FAILURE(LaunchIt());
  // GO's right part and the lower part of both buttons are cut off.
  constexpr int kWidth = 450, kHeight = 350;
  ASSERT_NO_FATAL_FAILURE(ResizeClient(kWidth, kHeight));
  ExpectButtonsInPlace(start_, Client());
  // GO has the keyboard focus from the start.
  FocusWindow();
  x().Keys("space");
  // The greeting whole, on white, and nothing else beside the buttons' parts still shown.
  ExpectGreeting(WaitForGreeting());
}

TEST_P(Resizing, MinimisedAndRestoredDuringARunTheRunEnds) {
  ASSERT_NO_FATAL_FAILURE(LaunchIt());
  ClickOn(kGoButton);
  ASSERT_TRUE(WaitUntil([&] { return RedInk(Client()).has_value(); }, kStepLimit))
      << "the animation did not start";
  const Rect home = x().ScreenRect(window_);
  EXPECT_TRUE(hands_->Minimise()) << "no keyboard focus";
  // Minimised, the window is unmapped; under Wine with no window manager it is shrunk to a small
  // title bar instead.
  ASSERT_TRUE(WaitUntil(
      [&] { return !x().IsShown(window_) || x().ScreenRect(window_).height < home.height / 2; },
      kStepLimit))
      << "not minimised";
  // Longer than the whole run: it ends while the window is away.
  std::this_thread::sleep_for(1500ms);
  EXPECT_TRUE(hands_->Restore()) << "no keyboard focus";
  ASSERT_TRUE(WaitUntil([&] { return x().IsShown(window_) && x().ScreenRect(window_) == home; },
                        kStepLimit))
      << "not restored";
  client_ = program().ClientArea(x(), window_);
  if (!OwnFrame()) {
    ExpectGreeting(WaitForGreeting());  // drawn while away, and kept
    return;
  }
  // The Windows build draws straight on the window, and the system repaints a restored window
  // with its background: the greeting drawn while it was away is gone. The run has ended all the
  // same: nothing moves, and what shows is the greeting or no red at all.
  const Image still = WaitForStillPicture(500ms);
  if (RedInk(still)) {
    ExpectGreeting(still);
  } else {
    EXPECT_FALSE(WaitUntil([&] { return RedInk(Client()).has_value(); }, 1000ms))
        << "the run went on after the window was restored";
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, Resizing, testing::ValuesIn(Builds()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
