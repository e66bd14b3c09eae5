// One run of one program, watched from outside through the X server: how long until its window
// is painted, what it costs while idle and while it animates, and its peak memory.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "main_window_layout.h"
#include "program_under_test.h"
#include "x_driver.h"

namespace bench {

using e2e::kGoButton;
using e2e::kTitle;
// The ticks one run of the animation takes (200 px, 4 a tick).
inline constexpr int kTicks = 50;
// The runs after the first whose CPU per tick is taken, in one process.
inline constexpr int kRunsAgain = 3;

// Where the pointer rests between clicks: the bottom-right corner of the bench's 1280 x 1024
// screen, off every window. Left over a button, it makes Wine poll the pointer for the button's
// hover look some 200 times a second, in the program's own thread: CPU that swamps an idle
// program's and a tick's, and varies from run to run.
inline constexpr int kRestX = 1279;
inline constexpr int kRestY = 1023;

struct RunFigures {
  double started_mib = 0;  // peak resident memory once started, before any drawing
  double peak_mib = 0;     // over the whole run
  double idle_cpu_ms = 0;  // over the idle span
  double idle_wakeups = 0;
  // Only for a program that animates.
  std::optional<double> animation_s;          // GO click to the greeting's pixels
  std::vector<double> tick_ms;                // intervals between the frames seen
  std::optional<double> cpu_per_tick_us;      // the first run, from GO's first click
  std::vector<double> cpu_per_tick_again_us;  // each run after the watched one
};

struct RunPlan {
  bool animates = false;
  std::chrono::milliseconds idle{5000};
};

// Starts `program` on `display` and waits for its window to be painted: how long that took, from
// just before the start, the CPU time the program took until then (all its threads), how long its
// main thread waited, and the client area. Nothing if it was not painted in time.
struct Started {
  double startup_ms = 0;
  double cpu_ms = 0;
  // Of the start-up, the time the program's main thread spent waiting for something other than
  // a CPU: what a busy machine lengthens least.
  double main_waiting_ms = 0;
  e2e::Rect client;
};
std::optional<Started> StartAndAwaitPaint(e2e::ProgramUnderTest& program, e2e::XDriver& x,
                                          const std::string& display);

// Starts `program` on `display`, lets it idle, and runs its animation if it has one; gives up
// (nothing) if its window is not painted in time.
std::optional<RunFigures> MeasureRun(e2e::ProgramUnderTest& program, e2e::XDriver& x,
                                     const std::string& display, const RunPlan& plan);

// Waits for the program's shown `window` to be painted: its corner in the face colour and a
// caption on GO. The client area, or nothing after `limit`.
std::optional<e2e::Rect> AwaitPainted(e2e::ProgramUnderTest& program, e2e::XDriver& x,
                                      XWindow window, std::chrono::milliseconds limit,
                                      std::chrono::milliseconds step);

// Looks for the program's window every `step`, then waits for it to be painted: for where the
// time it takes is not measured.
std::optional<e2e::Rect> AwaitPaintedWindow(e2e::ProgramUnderTest& program, e2e::XDriver& x,
                                            std::chrono::milliseconds limit,
                                            std::chrono::milliseconds step);

// Clicks GO, puts the pointer back at rest, and waits for the greeting; the times at which each
// new frame was seen, the click's first.
std::vector<std::chrono::steady_clock::time_point> ClickGoAndWatch(e2e::XDriver& x,
                                                                   const e2e::Rect& client,
                                                                   std::chrono::milliseconds limit);

// Clicks GO and leaves the screen alone until the run is over, then checks that it ran: its CPU
// per tick, less `idle_per_ms` over the run's span, or nothing if no run ended in the greeting.
std::optional<double> ClickGoUnwatched(e2e::ProgramUnderTest& program, e2e::XDriver& x,
                                       const e2e::Rect& client, double idle_per_ms);

}  // namespace bench
