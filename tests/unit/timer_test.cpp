// The timer's rules: enabling an enabled timer keeps its rhythm, only a change that matters
// restarts it, a refused timer stays disabled and reports again on the next enable, and a timer
// outlives the form it was made on.
#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "tests/unit/headless_fixture.h"
#include "toolkit/exceptions.h"

using namespace toolkit;

namespace {

struct RhythmCase {
  const char* name;
  std::function<void(TTimer&)> change;  // done by a click handler while the timer runs
  int starts;                           // platform timer starts since the timer was set up
  bool running;
  int ticks;  // handled, of one tick before the change and one after
  friend void PrintTo(const RhythmCase& c, std::ostream* out) { *out << c.name; }
};

class TimerRhythmTest : public HeadlessTest, public ::testing::WithParamInterface<RhythmCase> {};

TEST_P(TimerRhythmTest, OnlyAChangeThatMattersRestartsThePlatformTimer) {
  int ticks = 0;
  TTimer& timer = AddTimer("timer", [&](TObject*) { ++ticks; });
  AddButton("go", [&](TObject*) { GetParam().change(timer); });
  ASSERT_TRUE(Seam().Tick("timer"));
  ASSERT_TRUE(Seam().Click("go"));

  const auto state = Seam().Timer("timer");
  ASSERT_TRUE(state);
  EXPECT_EQ(state->starts, GetParam().starts);
  EXPECT_EQ(state->running, GetParam().running);
  EXPECT_EQ(Seam().Tick("timer"), GetParam().running);
  EXPECT_EQ(ticks, GetParam().ticks);
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Timer, TimerRhythmTest,
    ::testing::Values(RhythmCase{"EnableWhileEnabled", [](TTimer& t) { t.SetEnabled(true); }, 1,
                                 true, 2},
                      RhythmCase{"SameInterval", [](TTimer& t) { t.SetInterval(20); }, 1, true, 2},
                      RhythmCase{"NewInterval", [](TTimer& t) { t.SetInterval(30); }, 2, true, 2},
                      RhythmCase{"Disable", [](TTimer& t) { t.SetEnabled(false); }, 1, false, 1},
                      RhythmCase{"DisableAndEnable",
                                 [](TTimer& t) {
                                   t.SetEnabled(false);
                                   t.SetEnabled(true);
                                 },
                                 2, true, 2},
                      RhythmCase{"ZeroInterval", [](TTimer& t) { t.SetInterval(0); }, 1, false, 1},
                      RhythmCase{"NoHandler", [](TTimer& t) { t.SetOnTimer({}); }, 1, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessTest, ARefusedTimerStaysDisabledAndReportsAgainOnTheNextEnable) {
  TTimer& timer = AddTimer("timer", [](TObject*) {});
  timer.SetEnabled(false);
  AddButton("go", [&](TObject*) { timer.SetEnabled(true); });

  for (std::size_t attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    Seam().RefuseNextTimer();
    ASSERT_TRUE(Seam().Click("go"));
    ASSERT_EQ(Boxes().size(), attempt);
    EXPECT_EQ(Boxes().back().text, "No timers available");
    EXPECT_TRUE(Boxes().back().error);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_FALSE(Seam().Timer("timer")->running);
  }
  // Once the platform has a timer again, the next enable gets it.
  ASSERT_TRUE(Seam().Click("go"));
  EXPECT_EQ(Boxes().size(), 2u);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_TRUE(Seam().Timer("timer")->running);
}

// A timer needs no form: it goes on ticking once the form it was made on has gone, and stopping
// and destroying it then reach for nothing.
TEST_F(HeadlessTest, ATimerOutlivesItsFormAndKeepsTicking) {
  auto form = std::make_unique<TForm>();
  auto timer = std::make_unique<TTimer>(*form);
  Seam().NameLastTimer("lasting");
  int ticks = 0;
  timer->SetOnTimer([&](TObject*) { ++ticks; });
  ASSERT_TRUE(Seam().Tick("lasting"));

  form.reset();
  EXPECT_TRUE(Seam().Tick("lasting"));
  EXPECT_EQ(ticks, 2);
  timer->SetEnabled(false);
  EXPECT_FALSE(Seam().Tick("lasting"));
  timer.reset();
  EXPECT_FALSE(Seam().Timer("lasting"));
}

TEST_F(HeadlessTest, EnablingARefusedTimerRaisesOutOfResources) {
  TTimer& timer = AddTimer("timer", [](TObject*) {});
  timer.SetEnabled(false);
  Seam().RefuseNextTimer();
  EXPECT_THROW(timer.SetEnabled(true), EOutOfResources);
  EXPECT_FALSE(timer.Enabled());
}

}  // namespace
