// The run's length as the screen shows it: GO starts exactly 50 ticks of the program's clock, each
// at least 20 ms after the last, so that the greeting comes no sooner than a second after GO, and
// nothing moves after it. Only lower bounds: how much longer a busy machine takes is for bench/.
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

// The tick the picture shows: the moving "Hello" stands at (4n, 2n) after tick n, and the
// greeting, far wider, at tick 50; 0 when no red is shown.
int TickShown(const Image& path) {
  const std::optional<Rect> ink = Bounds(path, {0, 0, path.Width(), path.Height()}, IsRed);
  if (!ink) return 0;
  return ink->width >= 150 ? kTicks : ink->x / 4;
}

// A tick first seen on the screen: it was not there when the capture before began, and was by the
// end of the one that showed it.
struct Sighting {
  int tick;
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
        const int tick = TickShown(x().Capture(path));
        const Clock::time_point end = Clock::now();
        if (tick > 0 && !seen.empty() && tick < seen.back().tick) {
          went_back += " " + std::to_string(seen.back().tick) + "->" + std::to_string(tick);
        }
        if (tick > 0 && (seen.empty() || tick > seen.back().tick)) {
          seen.push_back({tick, previous_start, end});
        }
        previous_start = start;
        return !seen.empty() && seen.back().tick == kTicks;
      },
      kStepLimit, 0ms);
  ASSERT_TRUE(greeted) << "no greeting; the last tick seen was "
                       << (seen.empty() ? 0 : seen.back().tick);
  EXPECT_EQ(went_back, "") << "the moving Hello went back";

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
  std::cout << GetParam().name << ": " << seen.size() << " of " << kTicks
            << " ticks seen; the greeting within " << run.count() << " ms of GO" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Builds, RunLength, testing::ValuesIn(Builds()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
