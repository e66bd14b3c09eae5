/*
 * Brings up the platform and the program's main form for each test, then runs the event loop until
 * a counter reaches its target. One counter follows the program's timer through a wrapped handler,
 * the other a separate 50 ms heartbeat that goes on after the program's timer stops. Teardown also
 * runs when setup ended early, so it checks what exists.
 */
#include "tests/widgets/zorbel_fixture.h"

#include <memory>
#include <string>

#include "tests/widgets/run_loop.h"
#include "tests/widgets/surface_scan.h"
#include "toolkit/button.h"
#include "toolkit/timer.h"

using namespace toolkit;

void ZorbelTest::SetUp() {
  platform_.emplace();
  RequireDerivedFormResource = true;  // as the program runs
  Application->Initialize();
  boxes_.emplace();
  Application->CreateForm(zorbel_form);
  ASSERT_NE(zorbel_form, nullptr);
  zorbel_form->Show();
  automation::ProcessEvents();

  // The program's own handler still does every tick; the test looks right after it.
  TTimer& timer = *zorbel_form->zorbel_timer;
  // The capture takes the program's handler before SetOnTimer replaces it.
  timer.SetOnTimer([this, program = timer.OnTimer()](TObject* sender) {
    program(sender);
    ++ticks_;
    if (after_tick_) after_tick_(ticks_);
  });

  TTimer& heartbeat = zorbel_form->InsertComponent(std::make_unique<TTimer>(*zorbel_form));
  heartbeat.SetInterval(50);
  heartbeat.SetOnTimer([this](TObject*) { ++beats_; });
}

void ZorbelTest::TearDown() {
  if (boxes_) {
    EXPECT_EQ(boxes_->Unanswered(), "") << "windows that nobody answered";
  }
  boxes_.reset();
  // The application owns the form and destroys it here, so the global pointer is cleared
  // afterwards.
  platform_.reset();
  zorbel_form = nullptr;
  RequireDerivedFormResource = false;
}

void ZorbelTest::Go() {
  // Zeroed before the click, so that the first tick it leads to counts as 1.
  ticks_ = 0;
  zorbel_form->go_button->Click();
}

bool ZorbelTest::RunToTick(int tick) {
  // A timer that stopped early fails at once rather than at the guard.
  return RunUntil([&] { return ticks_ >= tick || !zorbel_form->zorbel_timer->Enabled(); }) &&
         ticks_ >= tick;
}

bool ZorbelTest::RunHeartbeats(int count) {
  // Beats run on through the whole test, so the target is relative: at beat 7, a count of 3 waits
  // for beat 10.
  const int until = beats_ + count;
  return RunUntil([&] { return beats_ >= until; });
}

::testing::AssertionResult ZorbelTest::RunsToTheGreetingOn(TColor background) {
  if (!RunToTick(kLastTick)) {
    return ::testing::AssertionFailure() << "the run stopped at tick " << ticks_;
  }
  const TRect greeting = CellAt(*zorbel_form, 200, 100, "Hello from Zorbel");
  if (!Shows(*zorbel_form, greeting, clRed)) {
    return ::testing::AssertionFailure() << "no red greeting at (200, 100)";
  }
  if (std::string stray = StrayPixel(*zorbel_form, background, greeting); !stray.empty()) {
    return ::testing::AssertionFailure() << "beside the greeting " << stray;
  }
  return ::testing::AssertionSuccess();
}
