// The main window while the colour chooser or the refusal of red is open over it: it takes no
// input, and a request to close it is either refused, as a disabled window refuses it, or ends
// the program with status 0; never a crash, a hang or a tick after the window has gone.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>

#include "scenario_support.h"
#include "window_hands.h"

namespace e2e {
namespace {

enum class Dialog { kChooser, kRefusal };
void PrintTo(Dialog dialog, std::ostream* out) {
  *out << (dialog == Dialog::kChooser ? "Chooser" : "Refusal");
}

class OverADialog : public E2eTest, public testing::WithParamInterface<std::tuple<Build, Dialog>> {
 protected:
  const Build& TheBuild() const { return std::get<0>(GetParam()); }
  Dialog TheDialog() const { return std::get<1>(GetParam()); }

  // Opens the dialog of the case and returns its top-level window.
  std::optional<XWindow> Open() {
    ClickOn(kColourButton);
    std::optional<XWindow> chooser = AwaitWindow(program().ChooserTitle());
    if (!chooser || TheDialog() == Dialog::kChooser) return chooser;
    program().ChooseColour(x(), *chooser, kRed);
    AwaitGone(*chooser, "the chooser");
    return AwaitWindow(kMessageCaption);
  }

  // Answers the open dialog so that white stands: the refusal, then the chooser that follows it.
  void AnswerWithWhite(XWindow dialog) {
    if (TheDialog() == Dialog::kRefusal) {
      ASSERT_TRUE(x().Focus(dialog, kStepLimit)) << "the refusal takes no keys";
      x().Keys("Return");
      AwaitGone(dialog, "the refusal");
      const std::optional<XWindow> again = AwaitWindow(program().ChooserTitle());
      ASSERT_TRUE(again) << "no chooser after the refusal";
      dialog = *again;
    }
    program().ChooseColour(x(), dialog, kWhite);
    AwaitGone(dialog, "the chooser");
  }
};

TEST_P(OverADialog, GoTakesNoClick) {
  ASSERT_NO_FATAL_FAILURE(Launch(TheBuild()));
  const std::optional<XWindow> dialog = Open();
  ASSERT_TRUE(dialog);
  // The chooser lies over the greeting's place: it is moved aside, as a user would move it, to
  // watch the window beside it; by its caption under Wine, where the program draws the frames.
  const Rect opened = x().FrameRect(*dialog);
  const int aside = client_.x + client_.width + 10;
  if (TheBuild().name == "Native") {
    WindowManagerHands hands(DisplayName());
    hands.Move(*dialog, aside, client_.y);
  } else {
    x().Drag(opened.x + 40, opened.y + 10, aside + 40, opened.y + 10);
  }
  WaitUntil([&] { return x().FrameRect(*dialog).x >= aside - 2; }, kStepLimit);
  WaitForStillPicture(300ms);
  ClickOn(kGoButton);
  // Had GO taken the click, its run would end within the wait with the greeting, which reaches
  // out from under any dialog the platform lays over the window.
  const Rect over = x().FrameRect(*dialog).Grown(2);
  const Rect hidden{over.x - client_.x, over.y - client_.y, over.width, over.height};
  ASSERT_FALSE(hidden.Contains(kGreetingArea.x + kGreetingArea.width - 1, kGreetingArea.y) &&
               hidden.Contains(kGreetingArea.x, kGreetingArea.y + kGreetingArea.height - 1))
      << "the dialog at " << ToString(hidden) << " hides where the greeting would show";
  std::optional<Rect> ink;
  EXPECT_FALSE(WaitUntil(
      [&] {
        const Image now = Client();
        ink = Bounds(now, {0, 0, now.Width(), now.Height()}, IsRed,
                     {kGoButton, kColourButton, hidden});
        return ink.has_value();
      },
      1500ms))
      << "GO took a click while the dialog was open: red ink at " << Describe(ink)
      << " beside the dialog at " << ToString(hidden);
  ASSERT_TRUE(x().IsShown(*dialog)) << "the click on GO closed the dialog";
  ASSERT_NO_FATAL_FAILURE(AnswerWithWhite(*dialog));
}

TEST_P(OverADialog, CloseRequestIsRefusedOrEndsWithStatusZero) {
  ASSERT_NO_FATAL_FAILURE(Launch(TheBuild()));
  // A run is going, so that a tick after the window has gone would show.
  ClickOn(kGoButton);
  ASSERT_TRUE(WaitUntil([&] { return RedInk(Client()).has_value(); }, kStepLimit))
      << "the animation did not start";
  const std::optional<XWindow> dialog = Open();
  ASSERT_TRUE(dialog);
  x().RequestClose(window_);
  if (const std::optional<ExitStatus> status = program().WaitForExit(2000ms)) {
    EXPECT_TRUE(status->exited && status->code == 0) << ToString(*status);
    std::cout << TheBuild().name << ": the close request ended the program with "
              << ToString(*status) << std::endl;
    return;
  }
  std::cout << TheBuild().name << ": the close request was refused" << std::endl;
  EXPECT_TRUE(x().IsShown(window_)) << "the main window went, but the program runs on";
  ASSERT_TRUE(x().IsShown(*dialog)) << "the dialog went, but the program runs on";
  ASSERT_NO_FATAL_FAILURE(AnswerWithWhite(*dialog));
  // The program goes on as before: the run (ended by now) was cleared with white, GO greets
  // again, and a close ends it.
  EXPECT_EQ(RedInk(WaitForStillPicture()), std::nullopt) << "drawn on after the white was chosen";
  ClickOn(kGoButton);
  ExpectGreeting(WaitForGreeting());
  x().RequestClose(window_);
  const std::optional<ExitStatus> status = program().WaitForExit(kStepLimit);
  ASSERT_TRUE(status) << "still running after the second close request";
  EXPECT_TRUE(status->exited && status->code == 0) << ToString(*status);
}

INSTANTIATE_TEST_SUITE_P(Builds, OverADialog,
                         testing::Combine(testing::ValuesIn(Builds()),
                                          testing::Values(Dialog::kChooser, Dialog::kRefusal)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name +
                                  (std::get<1>(info.param) == Dialog::kChooser ? "_Chooser"
                                                                               : "_Refusal");
                         });

}  // namespace
}  // namespace e2e
