// A monkey at the keyboard and mouse: seeded random user actions through the real window of each
// build, checking after every one that the program lives, answers and shows no box but the
// refusal (each box is read before it is answered), and at the end that GO still greets and that
// resident memory did not grow step by step.
//
// ZORBEL_SOAK_SEED and ZORBEL_SOAK_STEPS set the run; a failure names both and the step, and
// running again with the same seed repeats the same actions.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdint>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "scenario_support.h"
#include "window_hands.h"

namespace e2e {
namespace {

// About a minute per build on the build machine.
constexpr unsigned kDefaultSeed = 20261215;
constexpr int kDefaultSteps = 200;
// Resident memory may grow this much between the warm-up's end and the run's end. Qt's build
// settles a few MiB above its warm-up level (allocator arenas, font and pixmap caches) and stays
// there over hundreds of steps.
constexpr long kRssNoiseKiB = 6 * 1024;
// And this much per step after the warm-up, as the median of the slopes between every two
// readings: a level that steps up once and stays leaves most pairs flat, while a leak of a page
// in every step (each repaints) tilts them all.
constexpr double kRssGrowthKiBPerStep = 2;

// The median of the slopes between every two readings (Theil and Sen), in KiB per step.
double MedianSlope(const std::vector<std::pair<int, long>>& readings) {
  std::vector<double> slopes;
  for (std::size_t i = 0; i < readings.size(); ++i) {
    for (std::size_t j = i + 1; j < readings.size(); ++j) {
      slopes.push_back(static_cast<double>(readings[j].second - readings[i].second) /
                       (readings[j].first - readings[i].first));
    }
  }
  if (slopes.empty()) return 0;
  const auto middle = slopes.begin() + static_cast<std::ptrdiff_t>(slopes.size() / 2);
  std::nth_element(slopes.begin(), middle, slopes.end());
  return *middle;
}

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

// The resident part of a process's main heap (the [heap] mapping) in KiB, or -1 when it cannot be
// read. The small blocks a leak of the Linux build leaves are there; the window's large pixel
// buffers, mapped apart and sized by each resize, are not, and would hide a slow leak under their
// swings. Under Wine the program's heaps are Wine's own mappings: all of its memory is read.
[[maybe_unused]] long HeapKiB(pid_t pid) {
  std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
  bool in_heap = false;
  for (std::string line; std::getline(smaps, line);) {
    if (line.find('-') < line.find(' ')) {
      in_heap = line.ends_with("[heap]");  // a mapping's first line
    } else if (in_heap && line.rfind("Rss:", 0) == 0) {
      return std::strtol(line.c_str() + 4, nullptr, 10);
    }
  }
  return -1;
}

// VmRSS of a process in KiB, or -1 when it cannot be read.
long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// The program as the build makes it, noting the display it is started on, so that the window
// manager's hands can reach the same server.
class OnDisplay final : public ProgramUnderTest {
 public:
  OnDisplay(std::unique_ptr<ProgramUnderTest> program, std::string* display)
      : program_(std::move(program)), display_(display) {}
  void Start(const std::string& display) override {
    *display_ = display;
    program_->Start(display);
  }
  std::optional<ExitStatus> WaitForExit(Millis limit) override {
    return program_->WaitForExit(limit);
  }
  pid_t Pid() const override { return program_->Pid(); }
  Rect ClientArea(XDriver& x, XWindow main_window) override {
    return program_->ClientArea(x, main_window);
  }
  Rgb FaceColour() const override { return program_->FaceColour(); }
  std::string ChooserTitle() const override { return program_->ChooserTitle(); }
  void TypeColour(XDriver& x, Rgb colour) override { program_->TypeColour(x, colour); }
  void ChooseColour(XDriver& x, XWindow chooser, std::optional<Rgb> colour,
                    bool keep_as_custom) override {
    program_->ChooseColour(x, chooser, colour, keep_as_custom);
  }

 private:
  std::unique_ptr<ProgramUnderTest> program_;
  std::string* display_;
};

// Under Wine the program draws its own frame and is resized, minimised and restored through it,
// as a user would; the Linux build gets the same from a window manager's hands.
struct SoakBuild {
  Build build;
  bool own_frame = false;
};
void PrintTo(const SoakBuild& soak, std::ostream* out) {
  *out << soak.build.name;
}

std::vector<SoakBuild> SoakBuilds() {
  std::vector<SoakBuild> builds;
  for (Build& build : Builds()) {
    const bool own_frame = build.name == "Wine";
    builds.push_back({std::move(build), own_frame});
  }
  return builds;
}

// The largest size the monkey gives the window.
constexpr Rect kLargest{0, 0, 900, 700};

// Laid over the window to see it repainted; no colour the monkey picks is likely to be it.
constexpr Rgb kCover{1, 2, 3};

class Soak : public E2eTest, public testing::WithParamInterface<SoakBuild> {
 protected:
  void SetUp() override {
    seed_ = static_cast<unsigned>(EnvNumber("ZORBEL_SOAK_SEED", kDefaultSeed));
    steps_ = static_cast<int>(EnvNumber("ZORBEL_SOAK_STEPS", kDefaultSteps));
    random_.seed(seed_);
    const Build& build = GetParam().build;
    ASSERT_NO_FATAL_FAILURE(
        Launch({build.name, [&] { return std::make_unique<OnDisplay>(build.make(), &display_); },
                build.missing}));
    hands_.emplace(x(), window_, GetParam().own_frame, display_);
    home_ = x().ScreenRect(window_);
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool OneIn(int n) { return Pick(1, n) == 1; }
  void Pause(int max_ms) { std::this_thread::sleep_for(Millis(Pick(0, max_ms))); }

  // ---- what the monkey does ----

  std::string ClickOnSurface() {
    const int at_x = Pick(0, client_.width - 1), at_y = Pick(0, client_.height - 1);
    x().Click(client_.x + at_x, client_.y + at_y);
    return "click at (" + std::to_string(at_x) + ", " + std::to_string(at_y) + ")";
  }

  std::string ClickButton(const Rect& button, const char* name) {
    ClickOn(button);
    return std::string("click ") + name;
  }

  void ResizeTo(int width, int height) {
    const Rect frame = x().ScreenRect(window_);
    hands_->ResizeBy(width - frame.width, height - frame.height);
  }

  std::string Resize() {
    // From well below what the buttons need (505 x 375) to well above.
    const int width = Pick(160, kLargest.width);
    const int height = Pick(120, kLargest.height);
    ResizeTo(width, height);
    return "resize to " + std::to_string(width) + " x " + std::to_string(height);
  }

  std::string MinimiseAndRestore() {
    EXPECT_TRUE(hands_->Minimise()) << "no keyboard focus";
    Pause(300);
    EXPECT_TRUE(hands_->Restore()) << "no keyboard focus";
    return "minimise and restore";
  }

  std::string ActOnMainWindow() {
    switch (Pick(0, 9)) {
      case 0:
      case 1:
        return ClickButton(kGoButton, "GO");
      case 2:
      case 3:
        return ClickButton(kColourButton, "the colour button");
      case 4:
        return ClickOnSurface();
      case 5:
        FocusWindow();
        x().Keys("Tab");
        return "Tab";
      case 6:
        FocusWindow();
        x().Keys("space");
        return "Space";
      case 7:
        return Resize();
      case 8:
        return MinimiseAndRestore();
      default:
        Pause(600);
        return "wait";
    }
  }

  // Answers and waits for the chooser to go, as a user sees it go before the next act.
  std::string AnswerChooser(XWindow chooser) {
    const int pick = Pick(0, 6);
    std::string action = AnswerChooser(chooser, pick);
    if (pick <= 4) AwaitGone(chooser, "the chooser");
    return action;
  }

  std::string AnswerChooser(XWindow chooser, int pick) {
    switch (pick) {
      case 0:
      case 1: {
        const Rgb colour{static_cast<std::uint8_t>(Pick(0, 255)),
                         static_cast<std::uint8_t>(Pick(0, 255)),
                         static_cast<std::uint8_t>(Pick(0, 255))};
        program().ChooseColour(x(), chooser, colour);
        if (colour != kRed) background_ = colour;
        red_stands_ = colour == kRed;
        return "choose " + ToString(colour);
      }
      case 2:
        program().ChooseColour(x(), chooser, kRed);
        red_stands_ = true;
        return "choose pure red";
      case 3:
        program().ChooseColour(x(), chooser, std::nullopt);
        return "OK on the colour shown";
      case 4:
        if (x().Focus(chooser, kStepLimit)) x().Keys("Escape");
        return "cancel the chooser";
      default:
        // The main window under a modal dialog takes no clicks.
        return OneIn(2) ? ClickButton(kGoButton, "GO under the chooser")
                        : ClickButton(kColourButton, "the colour button under the chooser");
    }
  }

  // The upper part of a box's client area, where its text is; its buttons below show the
  // pointer's hover and the focus, which differ from box to box.
  Image BoxText(XWindow box) {
    const Rect area = program().ClientArea(x(), box);
    return x().Capture({area.x, area.y, area.width, area.height * 55 / 100});
  }

  // A box's text once its picture has stayed the same a while: painted whole.
  Image WaitForStillBox(XWindow box) {
    Image last = BoxText(box);
    auto since = std::chrono::steady_clock::now();
    WaitUntil(
        [&] {
          Image now = BoxText(box);
          if (now != last) since = std::chrono::steady_clock::now();
          last = std::move(now);
          return std::chrono::steady_clock::now() - since >= 300ms;
        },
        kStepLimit, 50ms);
    return last;
  }

  // Reads a box before it is answered: it must be the refusal that the warm-up saw. Anything
  // else, an error box above all, fails the run, its picture kept for a person to read.
  void ReadBox(XWindow box) {
    if (WaitUntil([&] { return BoxText(box) == refusal_; }, 5000ms)) return;
    const std::string shot = testing::TempDir() + "zorbel-soak-box.png";
    BoxText(box).SavePng(shot);
    ADD_FAILURE() << "a box other than the refusal of red is shown; its text is in " << shot;
  }

  std::string AnswerMessage(XWindow box) {
    ReadBox(box);
    if (HasFailure()) return "read a box";
    const int pick = Pick(0, 4);
    if (pick == 4) return ClickButton(kGoButton, "GO under the message");
    if (pick == 3) {
      x().RequestClose(box);
    } else if (x().Focus(box, kStepLimit)) {
      x().Keys(pick == 0 ? "Return" : pick == 1 ? "space" : "Escape");
    }
    AwaitGone(box, "the message");
    return pick == 3 ? "close the message" : "answer the message";
  }

  // One random action, chosen by what is open.
  std::string Act() {
    if (const auto box = x().FindWindow(kMessageCaption)) return AnswerMessage(*box);
    if (const auto chooser = x().FindWindow(program().ChooserTitle()))
      return AnswerChooser(*chooser);
    return ActOnMainWindow();
  }

  // ---- what must hold ----

  // The program lives, answers, and shows no box but the refusal it was asked for.
  void ExpectWell() {
    const std::optional<ExitStatus> ended = program().WaitForExit(0ms);
    ASSERT_FALSE(ended) << "the program ended with " << ToString(*ended) << WhatItSaid(program());
    if (x().IsShown(window_)) {
      const Rect corner{client_.x, client_.y, 16, 16};
      hands_->Manager().CoverAndUncover(corner, kCover);
      ASSERT_TRUE(WaitUntil(
          [&] {
            const Image now = x().Capture(corner);
            return now.At(0, 0) != kCover && now.At(15, 15) != kCover;
          },
          kStepLimit))
          << "the program does not repaint what was uncovered";
    }
    if (!red_stands_) {
      ASSERT_FALSE(x().FindWindow(kMessageCaption)) << "a box appeared that no action asked for";
    }
  }

  // Closes what is open, restores the window's place and size, and lets an undisturbed GO run
  // to the greeting; returns the resident memory then.
  long SettleAndGreet() {
    // A dialog asked for may show a moment later; the refusal is followed by the chooser again.
    for (int round = 0; round < 20; ++round) {
      std::optional<XWindow> box, chooser;
      WaitUntil(
          [&] {
            box = x().FindWindow(kMessageCaption);
            chooser = x().FindWindow(program().ChooserTitle());
            return box || chooser;
          },
          red_stands_ ? kStepLimit : 1000ms);
      if (box) {
        ReadBox(*box);
        if (HasFailure()) return -1;
        if (x().Focus(*box, kStepLimit)) x().Keys("Return");
      } else if (chooser && red_stands_) {
        // Cancelling keeps red, which is refused again: only another colour ends the exchange.
        program().ChooseColour(x(), *chooser, background_);
        red_stands_ = false;
      } else if (chooser) {
        if (x().Focus(*chooser, kStepLimit)) x().Keys("Escape");
      } else {
        break;
      }
      if (box) AwaitGone(*box, "the message");
      if (chooser) AwaitGone(*chooser, "the chooser");
    }
    if (!x().IsShown(window_)) {
      EXPECT_TRUE(hands_->Restore()) << "no keyboard focus";
    }
    if (x().ScreenRect(window_) != home_) ResizeTo(home_.width, home_.height);
    EXPECT_TRUE(WaitUntil([&] { return x().ScreenRect(window_) == home_; }, kStepLimit))
        << "the window did not come back to " << ToString(home_) << "; it is at "
        << ToString(x().ScreenRect(window_));
    // The greeting is judged on white, as in the other scenarios: the measure of smoothed text
    // edges is not sure on every colour the monkey may leave.
    if (background_ != kWhite) {
      ClickOn(kColourButton);
      const std::optional<XWindow> chooser = AwaitWindow(program().ChooserTitle());
      if (!chooser) return -1;
      program().ChooseColour(x(), *chooser, kWhite);
      AwaitGone(*chooser, "the chooser");
      background_ = kWhite;
    }
    WaitForStillPicture(300ms);
    ClickOn(kGoButton);
    ExpectGreeting(WaitForGreeting(), background_);
    return ResidentKiB(program().Pid());
  }

  unsigned seed_ = 0;
  int steps_ = 0;
  std::mt19937 random_;
  std::string display_;
  std::optional<UserHands> hands_;
  Rect home_;
  Rgb background_ = kWhite;  // what GO clears to
  Image refusal_;            // the text of the box that refuses red
  // Pure red was confirmed and no other colour since: its refusal comes, and after each answer
  // the chooser opens again.
  bool red_stands_ = false;
};

TEST_P(Soak, RandomUserActionsLeaveItAnsweringGreetingAndFlatInMemory) {
  const std::string run = "seed " + std::to_string(seed_) + " (ZORBEL_SOAK_SEED), " +
                          std::to_string(steps_) + " steps (ZORBEL_SOAK_STEPS)";
  std::cout << GetParam().build.name << ": " << run << std::endl;
  const long at_start = ResidentKiB(program().Pid());
  // The warm-up opens each dialog once and shows the window at its largest, so that what the
  // platform builds on first use, and the largest picture of the window, are there before memory
  // is compared: the chooser, the refusal, then the chooser again.
  ResizeTo(kLargest.width, kLargest.height);
  WaitForStillPicture();
  ClickOn(kColourButton);
  const std::optional<XWindow> chooser = AwaitWindow(program().ChooserTitle());
  ASSERT_TRUE(chooser);
  program().ChooseColour(x(), *chooser, kRed);
  red_stands_ = true;
  AwaitGone(*chooser, "the chooser");
  const std::optional<XWindow> refusal = AwaitWindow(kMessageCaption);
  ASSERT_TRUE(refusal) << "red was not refused";
  refusal_ = WaitForStillBox(*refusal);
  const int warm_up = std::max(1, steps_ / 4);
  long warm = -1;
  // Resident memory after each step from the warm-up's end on, when no dialog is open.
  std::vector<std::pair<int, long>> readings;
  for (int step = 1; step <= steps_; ++step) {
    const std::string action = Act();
    std::cout << step << ": " << action << "\n";
    SCOPED_TRACE(run + ", step " + std::to_string(step) + ": " + action);
    ASSERT_FALSE(HasFailure());
    Pause(150);
    ASSERT_NO_FATAL_FAILURE(ExpectWell());
    if (step == warm_up) {
      ASSERT_NO_FATAL_FAILURE(warm = SettleAndGreet());
      ASSERT_FALSE(HasFailure()) << "after the warm-up";
    }
    if (step >= warm_up && !x().FindWindow(kMessageCaption) &&
        !x().FindWindow(program().ChooserTitle())) {
#ifdef ZORBEL_E2E_SANITIZED
      // The sanitizer's allocator maps its own memory: there is no main heap to read.
      const long resident = ResidentKiB(program().Pid());
#else
      const long resident =
          GetParam().own_frame ? ResidentKiB(program().Pid()) : HeapKiB(program().Pid());
#endif
      ASSERT_GT(resident, 0) << "no resident heap read";
      readings.emplace_back(step, resident);
    }
  }
  SCOPED_TRACE(run + ", at the end");
  long end = -1;
  ASSERT_NO_FATAL_FAILURE(end = SettleAndGreet());
  // The heap grows in steps while the program's caches fill and then holds; a leak goes on
  // growing. So the slope is judged over the second half of the run.
  const int half = (warm_up + steps_) / 2;
  std::vector<std::pair<int, long>> late;
  for (const auto& reading : readings) {
    if (reading.first >= half) late.push_back(reading);
  }
  const double per_step = MedianSlope(late);
  std::cout << GetParam().build.name << ": memory judged per step (KiB):";
  for (const auto& [step, resident] : readings) std::cout << " " << step << ":" << resident;
  std::cout << std::endl;
  std::cout << GetParam().build.name << ": resident memory " << at_start << " KiB at the start, "
            << warm << " KiB after " << warm_up << " steps of warm-up, " << end << " KiB after "
            << steps_ << " steps; growing " << per_step << " KiB per step over " << late.size()
            << " readings from step " << half << " on" << std::endl;
  ASSERT_GT(warm, 0) << "no resident memory read after the warm-up";
  ASSERT_GT(end, 0) << "no resident memory read at the end";
  ASSERT_GE(late.size(), 20u) << "too few readings with no dialog open to judge memory by";
#ifdef ZORBEL_E2E_SANITIZED
  GTEST_SKIP() << "memory is not judged where a sanitizer keeps freed blocks in quarantine";
#endif
  EXPECT_LE(end - warm, kRssNoiseKiB)
      << "resident memory grew from " << warm << " KiB to " << end << " KiB";
  EXPECT_LE(per_step, kRssGrowthKiBPerStep) << "memory grows with every step";
}

INSTANTIATE_TEST_SUITE_P(Builds, Soak, testing::ValuesIn(SoakBuilds()),
                         [](const auto& info) { return info.param.build.name; });

}  // namespace
}  // namespace e2e
