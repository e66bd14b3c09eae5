// GO while the greeting runs, after it has run, and when the platform has no timer to give.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/widgets/surface_scan.h"
#include "tests/widgets/zorbel_fixture.h"
#include "toolkit/button.h"
#include "toolkit/timer.h"

using namespace toolkit;

namespace {

struct RestartCase {
  const char* name;
  int ticks_before;  // ticks of the first run when GO is clicked again
  friend void PrintTo(const RestartCase& c, std::ostream* out) { *out << c.name; }
};

class GoAgainTest : public ZorbelTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(GoAgainTest, ClearsAndStartsOverFromTheTop) {
  Go();
  ASSERT_TRUE(RunToTick(GetParam().ticks_before));
  ASSERT_EQ(Form().zorbel_timer->Enabled(), ticks_ < kLastTick);

  std::string first_tick;
  after_tick_ = [&](int tick) {
    if (tick != 1) return;
    const TRect cell = CellAt(Form(), 4, 2, "Hello");
    first_tick = Shows(Form(), cell, clRed) ? StrayPixel(Form(), clWhite, cell) : "no red Hello";
  };
  Go();
  EXPECT_EQ(StrayPixel(Form(), clWhite), "") << "the old drawing is not cleared";
  EXPECT_TRUE(Form().zorbel_timer->Enabled());
  ASSERT_TRUE(RunToTick(1));
  EXPECT_EQ(first_tick, "");

  EXPECT_TRUE(RunsToTheGreetingOn(clWhite));
}

INSTANTIATE_TEST_SUITE_P(Zorbel, GoAgainTest,
                         ::testing::Values(RestartCase{"DuringARun", 10},
                                           RestartCase{"AfterARun", ZorbelTest::kLastTick}),
                         [](const auto& info) { return std::string(info.param.name); });

// The core's rule that a refused timer stays disabled and reports again is tested on the headless
// widget set; this is the platform's refusal reaching it.
TEST_F(ZorbelTest, GoWithNoTimerLeftReportsIt) {
  automation::RefuseNextTimer();
  // GO cleared the surface before it asked for the timer: it shows so while the box is open.
  // Once the box has gone, the system may paint part of the form again with its background.
  std::string stray = "the box was not seen";
  boxes_->AnswerNext("OK", [&] {
    stray = StrayPixel(Form(), clWhite);
    return true;
  });
  automation::PressButton(*Form().go_button);
  ASSERT_EQ(boxes_->Seen().size(), 1u);
  // The error box may add how to answer it.
  EXPECT_TRUE(boxes_->Seen()[0].text.starts_with("No timers available")) << boxes_->Seen()[0].text;
  EXPECT_EQ(boxes_->Seen()[0].caption, Application->Title());
  EXPECT_EQ(boxes_->Seen()[0].pressed, "OK");
  EXPECT_FALSE(Form().zorbel_timer->Enabled());
  EXPECT_EQ(stray, "") << "not cleared before the timer was refused";
  ASSERT_TRUE(RunHeartbeats(5));
  EXPECT_EQ(ticks_, 0);
}

}  // namespace

#ifdef _WIN32
// Run with winmm.dll kept from loading (WINEDLLOVERRIDES=winmm=d, set by its ctest entry): the
// finer timer resolution cannot be had, and the animation runs on the system's own tick.
TEST_F(ZorbelTest, WithoutWinmmGoRunsToTheGreeting) {
  Go();
  EXPECT_TRUE(RunsToTheGreetingOn(clWhite));
  EXPECT_TRUE(boxes_->Seen().empty());
}
#endif
