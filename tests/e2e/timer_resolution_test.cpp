// The Windows build asks for the system's finer timer resolution only while its animation runs:
// a stock Windows ticks a 20 ms timer on its 15.625 ms clock, every 31.25 ms, unless the program
// holds timeBeginPeriod(1). Holding it costs power, so it must be given back after the run and
// when the window closes mid-run. Wine's relay trace of winmm shows each call the program makes.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "relay_trace.h"

namespace e2e {
namespace {

class TimerResolutionWine : public RelayTraceWine {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(LaunchTraced("winmm.timeBeginPeriod;winmm.timeEndPeriod"));
  }

  // The program's calls so far, in order: B for timeBeginPeriod(1), E for timeEndPeriod(1), and
  // ? for either with another period.
  std::string Calls() const {
    static const std::regex call(R"(:Call winmm\.time(Begin|End)Period\(([0-9a-f]+)\))");
    std::string calls;
    for (const std::vector<std::string>& groups : TracedCalls(call))
      calls += std::stoul(groups[1], nullptr, 16) != 1 ? '?' : groups[0] == "Begin" ? 'B' : 'E';
    return calls;
  }

  // Waits a while for the calls to become `expected`, and says what they are.
  std::string AwaitCalls(std::string_view expected) {
    WaitUntil([&] { return Calls() == expected; }, kStepLimit);
    return Calls();
  }

  void Go() {
    ClickOn(kGoButton);
    ASSERT_TRUE(WaitUntil([&] { return RedInk(Client()).has_value(); }, kStepLimit))
        << "the animation did not start";
  }
};

TEST_F(TimerResolutionWine, IsRaisedOnlyWhileTheAnimationRuns) {
  EXPECT_EQ(Calls(), "") << "raised before GO";
  for (const std::string_view runs : {"B", "BEB"}) {
    ASSERT_NO_FATAL_FAILURE(Go());
    EXPECT_EQ(AwaitCalls(runs), runs) << "not raised for the run";
    WaitForGreeting();
    const std::string restored = std::string(runs) + "E";
    EXPECT_EQ(AwaitCalls(restored), restored) << "not restored after the last tick";
  }
  // Idle, and at the end, nothing more.
  CloseAndExpectStatusZero();
  EXPECT_EQ(Calls(), "BEBE");
}

TEST_F(TimerResolutionWine, IsRestoredWhenTheWindowClosesMidRun) {
  ASSERT_NO_FATAL_FAILURE(Go());
  EXPECT_EQ(AwaitCalls("B"), "B") << "not raised for the run";
  CloseAndExpectStatusZero();
  EXPECT_EQ(Calls(), "BE") << "not restored when the program ended mid-run";
}

}  // namespace
}  // namespace e2e
