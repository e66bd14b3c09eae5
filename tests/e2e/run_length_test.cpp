// The run's length as the screen shows it: GO starts exactly 50 ticks of the program's clock, each
// at least 20 ms after the last, so that the greeting comes no sooner than a second after GO, and
// nothing moves after it. The ticks are counted by the steps of (4, 2) that "Hello" takes: the
// greeting stands where the 50th step puts it, and "Hello" is seen at an odd step, which a run of
// half as many steps, each twice as long, never shows. Only lower bounds on time: how much longer a
// busy machine takes is for bench/.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "scenario_support.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTicks = 50;
constexpr Millis kTickSpacing = 20ms;
// The screen shows each tick a while after it happens, and that while varies on a busy machine;
// two ticks may be seen closer together than they happened by up to this much.
constexpr Millis kShownJitter = 40ms;
// Where "Hello" travels, (4, 2) a tick, and the greeting ends: the client area above the buttons.
constexpr Rect kPath{0, 0, 520, 140};

// What the picture shows: the moving "Hello" at (4n, 2n) after step n, or the far wider greeting
// where the last step put it. Its ink starts at the same few pixels right of and below that
// place on every step, so twice its top less its left is the same all along the path.
struct Shown {
  int step = 0;  // 0 when no red is shown
  bool greeting = false;
  int off_path = 0;  // 2 * top - left of the ink
};
Shown ShownOnPath(const Image& path) {
  const std::optional<Rect> ink = Bounds(path, {0, 0, path.Width(), path.Height()}, IsRed);
  if (!ink) return {};
  return {ink->x / 4, ink->width >= 150, 2 * ink->y - ink->x};
}

// A step first seen on the screen: it was not there when the capture before began, and was by the
// end of the one that showed it.
struct Sighting {
  int tick;
  bool greeting;
  int off_path;
  Clock::time_point not_before;
  Clock::time_point by;
};

class RunLength : public E2eTest, public testing::WithParamInterface<Build> {};

TEST_P(RunLength, FiftyTicksNoCloserThanTwentyMillisecondsAndASecondInAll) {
  ASSERT_NO_FATAL_FAILURE(Launch(GetParam()));
  const Rect path{client_.x + kPath.x, client_.y + kPath.y, kPath.width, kPath.height};
  const Clock::time_point pressed = Clock::now();
  ClickOn(kGoButton);

  std::vector<Sighting> seen;
  Clock::time_point previous_start = pressed;
  std::string went_back;
  const bool greeted = WaitUntil(
      [&] {
        const Clock::time_point start = Clock::now();
        const Shown shown = ShownOnPath(x().Capture(path));
        const Clock::time_point end = Clock::now();
        const int tick = shown.step;
        if (tick > 0 && !seen.empty() && tick < seen.back().tick) {
          went_back += " " + std::to_string(seen.back().tick) + "->" + std::to_string(tick);
        }
        if (tick > 0 && (seen.empty() || tick > seen.back().tick || shown.greeting)) {
          seen.push_back({tick, shown.greeting, shown.off_path, previous_start, end});
        }
        previous_start = start;
        return !seen.empty() && seen.back().greeting;
      },
      kStepLimit, 0ms);
  ASSERT_TRUE(greeted) << "no greeting; the last step seen was "
                       << (seen.empty() ? 0 : seen.back().tick);
  EXPECT_EQ(went_back, "") << "the moving Hello went back";

  // Counted in steps: each sighting a whole number of steps along the path, the greeting where
  // the 50th puts it, and no "Hello" moving there or beyond.
  std::string off_path;
  int distinct = 0;    // steps seen, each a place the clock put "Hello"
  int one_by_one = 0;  // steps seen right after the one before
  int odd = 0;         // steps seen at an odd count
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (i == 0 || seen[i].tick > seen[i - 1].tick) ++distinct;
    if (seen[i].off_path != seen[0].off_path) off_path += " " + std::to_string(seen[i].tick);
    if (!seen[i].greeting && seen[i].tick >= kTicks) {
      ADD_FAILURE() << "Hello still moving at step " << seen[i].tick;
    }
    if (i > 0 && seen[i].tick == seen[i - 1].tick + 1) ++one_by_one;
    if (!seen[i].greeting && seen[i].tick % 2 == 1) ++odd;
  }
  EXPECT_EQ(off_path, "") << "sightings off the path of (4, 2) a step";
  EXPECT_EQ(seen.back().tick, kTicks) << "the greeting came after " << seen.back().tick << " steps";
  // A clock of 25 ticks, stepping twice as far, puts "Hello" at even steps only. An odd one seen
  // is one that clock never made, however few of the ticks a busy machine's screen shows: a count
  // of the places seen would fall below 25 as soon as the screen showed fewer than half of them.
  EXPECT_GT(odd, 0) << "of the " << distinct << " steps seen, none was odd";

  // However close together the screen shows them, no stretch of ticks came faster than 20 ms a
  // tick: between the first sighting of tick n and of tick m, at most (m - n) * 20 ms, less the
  // jitter, may have passed.
  std::string too_close;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    for (std::size_t j = i + 1; j < seen.size(); ++j) {
      const auto at_most = seen[j].by - seen[i].not_before;
      if (at_most + kShownJitter < (seen[j].tick - seen[i].tick) * kTickSpacing) {
        too_close += " " + std::to_string(seen[i].tick) + ".." + std::to_string(seen[j].tick) +
                     " in at most " +
                     std::to_string(std::chrono::duration_cast<Millis>(at_most).count()) + " ms;";
      }
    }
  }
  EXPECT_EQ(too_close, "") << "ticks closer together than 20 ms";
  const auto run = std::chrono::duration_cast<Millis>(seen.back().by - pressed);
  EXPECT_GE(run, 1000ms) << "the greeting came at most " << run.count() << " ms after GO";

  // The clock stopped with the greeting: nothing more is drawn.
  const Image greeting = x().Capture(path);
  std::this_thread::sleep_for(10 * kTickSpacing);
  EXPECT_TRUE(x().Capture(path) == greeting) << "the picture changed after the greeting";
  std::cout << GetParam().name << ": " << distinct << " of " << kTicks << " steps seen, " << odd
            << " of them odd, " << one_by_one << " right after the one before; the greeting within "
            << run.count() << " ms of GO" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Builds, RunLength, testing::ValuesIn(Builds()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
