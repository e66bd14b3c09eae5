// The program's main window under test: a platform per test, the form made from the program's
// stored description and shown, a heartbeat that keeps the event loop awake, and a look at the
// surface after each tick of the program's real timer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "tests/widgets/support/automation.h"
#include "toolkit/application.h"
#include "zorbel_main_unit.h"

class ZorbelTest : public ::testing::Test {
 public:
  // The tick on which the program writes its greeting and stops the timer.
  static constexpr int kLastTick = 50;

 protected:
  void SetUp() override;
  void TearDown() override;

  Tzorbel_form& Form() const { return *zorbel_form; }

  // Clicks GO and counts ticks from there.
  void Go();
  // Runs the loop until the program's timer has ticked `tick` times since GO; false if it
  // stops before.
  bool RunToTick(int tick);
  // Runs the loop for `count` heartbeats: long enough for many of the program's ticks.
  bool RunHeartbeats(int count);
  // Runs the loop to the last tick, then holds when the window shows the red greeting at
  // (200, 100) and nothing but `background` elsewhere.
  ::testing::AssertionResult RunsToTheGreetingOn(toolkit::TColor background);

  // Ticks of the program's timer since the last GO.
  int ticks_ = 0;
  // Called after the program has handled each tick, while its drawing is fresh.
  std::function<void(int tick)> after_tick_;
  std::optional<automation::ModalBoxes> boxes_;

 private:
  std::optional<toolkit::Platform> platform_;
  int beats_ = 0;
};
