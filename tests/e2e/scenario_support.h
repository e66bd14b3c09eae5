// What the scenarios share: where the program puts things, measures of captured pixels, and the
// fixture that runs one build in an X server of its own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "main_window_layout.h"
#include "pixel_measures.h"
#include "program_under_test.h"
#include "x_driver.h"
#include "x_session.h"

namespace e2e {

void PrintTo(const Build& build, std::ostream* out);

// The Linux build, and the Windows build under Wine in the tests' Wine prefix.
Build NativeBuild();
Build WineBuild();
// The builds every scenario runs against: the Linux one, and the Windows one where this build
// tree requires it (its cases then fail when it cannot run) or where it can run.
std::vector<Build> Builds();

// Guards, so that a broken build fails instead of hanging; not statements about speed.
inline constexpr Millis kStartLimit = 60000ms;
inline constexpr Millis kStepLimit = 15000ms;

// Red ink in the client area, the buttons left out.
std::optional<Rect> RedInk(const Image& client);

// One run of one build: an X server of its own, the program on it and a connection to both.
// Everything ends with the test, whatever way it ends.
class E2eTest : public testing::Test {
 public:
  XDriver& x() { return session_->X(); }
  ProgramUnderTest& program() { return session_->Program(); }
  Image Client() { return x().Capture(client_); }

  void ClickOn(const Rect& button) { x().ClickIn(client_, button); }
  // Gives the main window the keyboard, as clicking its title bar would.
  void FocusWindow();

  // A top-level window of the program, once it is shown; fails the test if it never is.
  std::optional<XWindow> AwaitWindow(const std::string& title, Millis limit = kStepLimit);
  void AwaitGone(XWindow window, const std::string& what);
  // Waits until the picture stays the same over `span`, and returns it.
  Image WaitForStillPicture(Millis span = 100ms);
  // Waits for the animation to end with the greeting, and returns the picture.
  Image WaitForGreeting();
  // Asks the main window to close, as its close box does, and expects the program to end with 0.
  void CloseAndExpectStatusZero();
  // Ends the run: the connection, the program, then the server; Launch may start another.
  void EndRun() { session_.reset(); }
  // The X display the program runs on (":N").
  std::string DisplayName() const { return session_->DisplayName(); }
  // Runs another Windows program (`argv`: its .exe and arguments) under Wine beside the program,
  // in the prefix and on the display of the Wine build, and fails unless it ends with status 0.
  void RunBesideUnderWine(std::vector<std::string> argv);
  // The X server goes away under the program, as when a session ends.
  void EndServer() { session_->EndServer(); }
  // "Hello from Zorbel" in red at (200, 100), and nothing else on `background`.
  static void ExpectGreeting(const Image& client, Rgb background = kWhite);

 protected:
  // Starts the build on a screen of the given size and waits, up to `limit`, for its main window
  // to be shown and painted.
  void Launch(const Build& build, int screen_width = 1280, int screen_height = 1024,
              Millis limit = kStartLimit);
  void TearDown() override;

  XWindow window_ = 0;
  Rect client_;

 private:
  // On the heap: GCC 14 takes an XSession made in place in an optional for one whose own
  // optionals may be read unset (-Wmaybe-uninitialized).
  std::unique_ptr<XSession> session_;
};

}  // namespace e2e
