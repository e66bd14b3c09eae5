// The scenarios' fixture and pixel measures.
#include "scenario_support.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace e2e {

// GoogleTest finds this by argument-dependent lookup when it prints a test parameter, so it has to
// stay in the namespace of Build; without it a failing case could show its parameter as raw bytes.
void PrintTo(const Build& build, std::ostream* out) {
  *out << build.name;
}

namespace {

// The running test's name, as a file name.
std::string TestName() {
  // current_test_info() is null when no test is running, so this may be called only from within a
  // test, as Launch and TearDown do.
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  // Parameterised tests have slashes in both parts: "Builds/Closing" and
  // "AtRestEndsTheProgramWithExitCodeZero/Native" give
  // "Builds_Closing.AtRestEndsTheProgramWithExitCodeZero_Native". A slash left in would be taken
  // for a folder in the picture's path.
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

}  // namespace

Build NativeBuild() {
  // No `missing` check is given here, so code that handles any build has to test for one before
  // calling it, as Launch does.
  return {"Native", [] { return MakeNativeProgram(ZORBEL_E2E_PROGRAM); }};
}

Build WineBuild() {
  return {"Wine", [] { return MakeWineProgram(ZORBEL_E2E_WINDOWS_PROGRAM, ZORBEL_E2E_WINEPREFIX); },
          [] {
            // Both requirements are looked at before returning, so one message can name both; an
            // empty string means the build can run.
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
  // Where Wine is required its check is not even called here: the build joins the list, and Launch
  // reports what is missing as a test failure. Elsewhere a non-empty answer leaves the Wine cases
  // out of the list.
  if (Build wine = WineBuild(); kRequired || wine.missing().empty()) builds.push_back(wine);
  return builds;
}

std::optional<Rect> RedInk(const Image& client) {
  return Bounds(client, {0, 0, client.Width(), client.Height()}, IsRed, {kGoButton, kColourButton});
}

// The assertions here return from Launch alone, so a test has to wrap the call in
// ASSERT_NO_FATAL_FAILURE or it would go on without a window.
void E2eTest::Launch(const Build& build, int screen_width, int screen_height, Millis limit) {
  if (build.missing) {
    const std::string missing = build.missing();
    ASSERT_EQ(missing, "") << "the " << build.name << " build cannot run here";
  }
  // An earlier session is ended before the next is built; the assignment alone would construct the
  // new one while the old still ran.
  session_.reset();
  session_ = std::make_unique<XSession>(screen_width, screen_height);
  if (const char* folder = std::getenv("ZORBEL_E2E_SHOTS")) {
    std::filesystem::create_directories(folder);
    session_->PictureFailuresIn(std::string(folder) + "/" + TestName() + ".failed.png");
  }
  session_->Start(build.make());
  x().MoveMouse(0, 0);  // off the window, so no button shows a hover look
  const std::optional<XWindow> window = AwaitWindow(kTitle, limit);
  ASSERT_TRUE(window);
  // Client() captures client_, so both members must be set before the wait for painting below.
  window_ = *window;
  client_ = program().ClientArea(x(), window_);
  // Shown once painted: the face colour in a corner, and a still picture.
  const Waited painted =
      session_->Await([&] { return Client().At(2, 2) == program().FaceColour(); }, limit);
  ASSERT_TRUE(painted) << "the window was never painted (" << painted.why << "); its corner shows "
                       << ToString(Client().At(2, 2));
  // On a busy machine a window's parts (Wine's buttons) may be painted a while apart.
  WaitForStillPicture(500ms);
}

void E2eTest::FocusWindow() {
  const Waited focused = session_->AwaitFocus(window_, kStepLimit);
  EXPECT_TRUE(focused) << "no keyboard focus: " << focused.why;
}

void E2eTest::CloseAndExpectStatusZero() {
  x().RequestClose(window_);
  const std::optional<ExitStatus> status = program().WaitForExit(kStepLimit);
  ASSERT_TRUE(status) << "still running after the close request";
  EXPECT_TRUE(status->exited && status->code == 0) << ToString(*status);
}

void E2eTest::RunBesideUnderWine(std::vector<std::string> argv) {
  // Taken first, because the next lines put the Wine runner in front of the program and then move
  // argv away. An empty argv throws at at(0).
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
  // TearDown also runs after a failed Launch, after EndRun and after EndServer, when there may be
  // no session or no server to capture from.
  if (folder == nullptr || !session_ || !session_->HasServer()) return;
  std::filesystem::create_directories(folder);
  // The client area with a margin, kept on the screen wherever the window went.
  const Rect around =
      session_->OnScreen(client_.width > 0 ? client_.Grown(20) : session_->Screen());
  x().Capture(around).SavePng(std::string(folder) + "/" + TestName() + ".png");
}

std::optional<XWindow> E2eTest::AwaitWindow(const std::string& title, Millis limit) {
  // A timeout is recorded without stopping the test and gives an empty optional, so callers check
  // the result before using it.
  const Found found = session_->AwaitWindow(title, limit);
  EXPECT_TRUE(found) << found.why;
  return found.window;
}

void E2eTest::AwaitGone(XWindow window, const std::string& what) {
  EXPECT_TRUE(WaitUntil([&] { return !x().IsShown(window); }, kStepLimit))
      << what << " still shown";
}

Image E2eTest::WaitForStillPicture(Millis span) {
  return session_
      ->AwaitStill([&] { return client_; }, span, kStepLimit, 50ms,
                   /*program_must_run=*/false)
      .picture;
}

Image E2eTest::WaitForGreeting() {
  const Waited greeted = session_->Await([&] { return ShowsGreeting(Client()); }, kStepLimit);
  EXPECT_TRUE(greeted) << "no greeting (" << greeted.why << "); red ink at "
                       << Describe(RedInk(Client()));
  // The picture returned is a later one that has settled, not the capture in which the greeting
  // was first recognised.
  return WaitForStillPicture();
}

void E2eTest::ExpectGreeting(const Image& client, Rgb background) {
  // Outside the greeting's area each pixel must match the background exactly; blended edge colours
  // are accepted only by the last check, which covers that area too.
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
  // Smoothed letter edges mix red with the background, so any blend of the two passes; a leftover
  // of another background colour would be counted.
  EXPECT_EQ(CountOutside(client, {kGoButton, kColourButton},
                         [&](Rgb p) { return !IsBlend(p, kRed, background); }),
            0)
      << "colours other than red on " << ToString(background) << " around the greeting";
}

}  // namespace e2e
