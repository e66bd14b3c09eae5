// What the scenarios share: where the program puts things, measures of captured pixels, and the
// fixture that runs one build in an X server of its own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "program_under_test.h"
#include "x_driver.h"

namespace e2e {

void PrintTo(const Build& build, std::ostream* out);

// Where things are, in client coordinates, as the program's window description puts them.
inline constexpr char kTitle[] = "Trial Program for Zorbel";
inline constexpr Rect kGoButton{400, 320, 105, 55};
inline constexpr Rect kColourButton{32, 336, 287, 38};
// "Hello from Zorbel" is written at (200, 100); this holds its text cell in any likely face.
inline constexpr Rect kGreetingArea{200, 100, 300, 30};
inline constexpr char kMessageCaption[] = "zorbel_project";

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};

// Guards, so that a broken build fails instead of hanging; not statements about speed.
inline constexpr Millis kStartLimit = 60000ms;
inline constexpr Millis kStepLimit = 15000ms;

bool IsRed(Rgb p);
bool IsDark(Rgb p);
// A colour between `a` and `b`, as the smoothed edge of text in `a` drawn on `b` is: mixed
// straight from the stored values, or in linear light as a gamma-correcting rasteriser does.
bool IsBlend(Rgb p, Rgb a, Rgb b);

// The smallest rectangle inside `area`, outside `skip`, holding every pixel that matches.
template <class Match>
std::optional<Rect> Bounds(const Image& image, const Rect& area, Match match,
                           std::initializer_list<Rect> skip = {}) {
  int left = area.x + area.width, top = area.y + area.height, right = -1, bottom = -1;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      bool skipped = false;
      for (const Rect& r : skip) skipped = skipped || r.Contains(x, y);
      if (skipped || !match(image.At(x, y))) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  return Rect{left, top, right - left + 1, bottom - top + 1};
}

// Counts the matching pixels outside every rectangle in `skip`.
template <class Match>
int CountOutside(const Image& image, std::initializer_list<Rect> skip, Match match) {
  int count = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      bool skipped = false;
      for (const Rect& r : skip) skipped = skipped || r.Contains(x, y);
      if (!skipped && match(image.At(x, y))) ++count;
    }
  }
  return count;
}

std::string Describe(const std::optional<Rect>& rect);

// Red ink in the client area, the buttons left out.
std::optional<Rect> RedInk(const Image& client);

// One run of one build: an X server of its own, the program on it and a connection to both.
// Everything ends with the test, whatever way it ends.
class E2eTest : public testing::Test {
 public:
  XDriver& x() { return *x_; }
  ProgramUnderTest& program() { return *program_; }
  Image Client() { return x_->Capture(client_); }

  void ClickOn(const Rect& button);
  // Gives the main window the keyboard, as clicking its title bar would.
  void FocusWindow() { EXPECT_TRUE(x_->Focus(window_, kStepLimit)) << "no keyboard focus"; }

  // A top-level window of the program, once it is shown; fails the test if it never is.
  std::optional<XWindow> AwaitWindow(const std::string& title, Millis limit = kStepLimit);
  void AwaitGone(XWindow window, const std::string& what);
  // Waits until the picture stays the same over `span`, and returns it.
  Image WaitForStillPicture(Millis span = 100ms);
  // Waits for the animation to end with the greeting, and returns the picture.
  Image WaitForGreeting();
  // Ends the run: the connection, the program, then the server; Launch may start another.
  void EndRun() {
    x_.reset();
    program_.reset();
    screen_.reset();
  }
  // The X server goes away under the program, as when a session ends.
  void EndServer() {
    x_.reset();
    screen_.reset();
  }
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
  // Destroyed in reverse: the connection, then the program, then the server.
  std::optional<VirtualScreen> screen_;
  Rect screen_rect_{0, 0, 1280, 1024};
  std::unique_ptr<ProgramUnderTest> program_;
  std::optional<XDriver> x_;
};

}  // namespace e2e
