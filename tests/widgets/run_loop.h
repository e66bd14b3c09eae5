// Runs the application's event loop until a condition holds. The guard is wall-clock time only
// so that a broken build fails instead of hanging; it asserts nothing about speed. The loop
// waits for events, so a timer must keep ticking for the guard to be looked at.
#pragma once

#include <chrono>

#include "tests/widgets/support/automation.h"

template <class Condition>
bool RunUntil(Condition done, std::chrono::seconds guard = std::chrono::seconds(30)) {
  const auto give_up = std::chrono::steady_clock::now() + guard;
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    automation::WaitForEvents();
  }
  return true;
}
