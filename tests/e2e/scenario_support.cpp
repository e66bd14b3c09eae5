// The scenarios' fixture and pixel measures.
#include "scenario_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace e2e {

void PrintTo(const Build& build, std::ostream* out) {
  *out << build.name;
}

Build NativeBuild() {
  return {"Native", [] { return MakeNativeProgram(ZORBEL_E2E_PROGRAM); }};
}

Build WineBuild() {
  return {"Wine", [] { return MakeWineProgram(ZORBEL_E2E_WINDOWS_PROGRAM, ZORBEL_E2E_WINEPREFIX); },
          [] {
            std::string missing;
            if (!std::filesystem::is_regular_file(ZORBEL_E2E_WINDOWS_PROGRAM)) {
              missing += "the Windows release executable " ZORBEL_E2E_WINDOWS_PROGRAM
                         " is missing: build the windows-release-tests preset first. ";
            }
            if (std::string_view(ZORBEL_E2E_WINESERVER).empty()) {
              missing +=
                  "wineserver was not found when this tree was configured: apt-get install "
                  "wine64, then configure again.";
            }
            return missing;
          }};
}

std::vector<Build> Builds() {
  std::vector<Build> builds = {NativeBuild()};
#ifdef ZORBEL_REQUIRE_TEST_TOOLS
  constexpr bool kRequired = true;
#else
  constexpr bool kRequired = false;
#endif
  if (Build wine = WineBuild(); kRequired || wine.missing().empty()) builds.push_back(wine);
  return builds;
}

std::optional<Rect> RedInk(const Image& client) {
  return Bounds(client, {0, 0, client.Width(), client.Height()}, IsRed, {kGoButton, kColourButton});
}

void E2eTest::Launch(const Build& build, int screen_width, int screen_height, Millis limit) {
  if (build.missing) {
    const std::string missing = build.missing();
    ASSERT_EQ(missing, "") << "the " << build.name << " build cannot run here";
  }
  screen_.emplace(screen_width, screen_height);
  screen_rect_ = {0, 0, screen_width, screen_height};
  program_ = build.make();
  program_->Start(screen_->DisplayName());
  x_.emplace(screen_->DisplayName());
  x_->MoveMouse(0, 0);  // off the window, so no button shows a hover look
  const std::optional<XWindow> window = AwaitWindow(kTitle, limit);
  ASSERT_TRUE(window);
  window_ = *window;
  client_ = program_->ClientArea(*x_, window_);
  // Shown once painted: the face colour in a corner, and a still picture.
  ASSERT_TRUE(WaitUntil([&] { return Client().At(2, 2) == program_->FaceColour(); }, limit))
      << "the window was never painted; its corner shows " << ToString(Client().At(2, 2));
  // On a busy machine a window's parts (Wine's buttons) may be painted a while apart.
  WaitForStillPicture(500ms);
}

void E2eTest::CloseAndExpectStatusZero() {
  x().RequestClose(window_);
  const std::optional<ExitStatus> status = program().WaitForExit(kStepLimit);
  ASSERT_TRUE(status) << "still running after the close request";
  EXPECT_TRUE(status->exited && status->code == 0) << ToString(*status);
}

void E2eTest::RunBesideUnderWine(std::vector<std::string> argv) {
  const std::string name = std::filesystem::path(argv.at(0)).filename().string();
  argv.insert(argv.begin(), ZORBEL_E2E_WINE_RUN);
  Process beside({.argv = std::move(argv),
                  .set_env = {{"DISPLAY", DisplayName()}, {"WINEPREFIX", ZORBEL_E2E_WINEPREFIX}},
                  .unset_env = {"WINEDEBUG"}});
  const std::optional<ExitStatus> status = beside.WaitForExit(kStepLimit);
  ASSERT_TRUE(status) << name << " did not end";
  ASSERT_TRUE(status->exited && status->code == 0) << name << " failed: " << ToString(*status);
}

void E2eTest::TearDown() {
  // The end state, for a person to look at: ZORBEL_E2E_SHOTS=<folder>.
  const char* folder = std::getenv("ZORBEL_E2E_SHOTS");
  if (folder == nullptr || !x_) return;
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  for (char& c : name)
    if (c == '/') c = '_';
  std::filesystem::create_directories(folder);
  // The client area with a margin, kept on the screen wherever the window went.
  const Rect& screen = screen_rect_;
  Rect around = client_.width > 0 ? client_.Grown(20) : screen;
  const int right = std::min(around.x + around.width, screen.width);
  const int bottom = std::min(around.y + around.height, screen.height);
  around.x = std::clamp(around.x, 0, screen.width - 1);
  around.y = std::clamp(around.y, 0, screen.height - 1);
  around.width = std::max(1, right - around.x);
  around.height = std::max(1, bottom - around.y);
  x_->Capture(around).SavePng(std::string(folder) + "/" + name + ".png");
}

void E2eTest::ClickOn(const Rect& button) {
  x_->Click(client_.x + button.x + button.width / 2, client_.y + button.y + button.height / 2);
}

std::optional<XWindow> E2eTest::AwaitWindow(const std::string& title, Millis limit) {
  std::optional<XWindow> window;
  std::optional<ExitStatus> ended;
  WaitUntil(
      [&] {
        window = x_->FindWindow(title);
        ended = program_->WaitForExit(0ms);
        return window || ended;
      },
      limit);
  EXPECT_FALSE(ended) << "the program ended with " << ToString(*ended) << WhatItSaid(*program_);
  EXPECT_TRUE(window) << "no window \"" << title << "\" shown";
  return window;
}

void E2eTest::AwaitGone(XWindow window, const std::string& what) {
  EXPECT_TRUE(WaitUntil([&] { return !x_->IsShown(window); }, kStepLimit))
      << what << " still shown";
}

Image E2eTest::WaitForStillPicture(Millis span) {
  Image last = Client();
  auto since = std::chrono::steady_clock::now();
  WaitUntil(
      [&] {
        Image now = Client();
        if (now != last) since = std::chrono::steady_clock::now();
        last = std::move(now);
        return std::chrono::steady_clock::now() - since >= span;
      },
      kStepLimit, 50ms);
  return last;
}

Image E2eTest::WaitForGreeting() {
  // The run has ended once red reaches far past where a lone "Hello" can be.
  const bool greeted = WaitUntil(
      [&] {
        const auto ink = Bounds(Client(), kGreetingArea, IsRed);
        return ink && ink->x + ink->width >= 300;
      },
      kStepLimit);
  EXPECT_TRUE(greeted) << "no greeting; red ink at " << Describe(RedInk(Client()));
  return WaitForStillPicture();
}

void E2eTest::ExpectGreeting(const Image& client, Rgb background) {
  EXPECT_EQ(CountOutside(client, {kGoButton, kColourButton, kGreetingArea},
                         [&](Rgb p) { return p != background; }),
            0)
      << "the client area outside the greeting and the buttons is not all " << ToString(background)
      << "; red ink at " << Describe(RedInk(client));
  const std::optional<Rect> ink = RedInk(client);
  ASSERT_TRUE(ink) << "no red text";
  // The text cell starts at (200, 100); the ink sits a little inside it. 16 pt bold at 96 dpi
  // is a 21 px face, whose letters here (no descenders) stand about 15 px tall.
  EXPECT_GE(ink->x, 200) << ToString(*ink);
  EXPECT_LE(ink->x, 204) << ToString(*ink);
  EXPECT_GE(ink->y, 100) << ToString(*ink);
  EXPECT_LE(ink->y, 108) << ToString(*ink);
  EXPECT_GE(ink->height, 14) << ToString(*ink);
  EXPECT_LE(ink->height, 21) << ToString(*ink);
  EXPECT_GE(ink->width, 150) << "not the whole greeting: " << ToString(*ink);
  EXPECT_EQ(CountOutside(client, {kGoButton, kColourButton},
                         [&](Rgb p) { return !IsBlend(p, kRed, background); }),
            0)
      << "colours other than red on " << ToString(background) << " around the greeting";
}

}  // namespace e2e
