#include "run_figures.h"

#include <thread>

#include "map_watcher.h"
#include "pixel_measures.h"
#include "process_stats.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

using e2e::IsRed;

double MillisSince(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// Leftmost and rightmost red columns in the animation's path, or nothing.
std::optional<std::pair<int, int>> RedColumns(const e2e::Image& path) {
  int left = path.Width(), right = -1;
  for (int y = 0; y < path.Height(); ++y) {
    for (int x = 0; x < path.Width(); ++x) {
      if (!IsRed(path.At(x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  if (right < 0) return std::nullopt;
  return std::pair(left, right);
}

// The path of the "Hello" and the greeting, above the buttons.
e2e::Rect PathOf(const e2e::Rect& client) {
  return {client.x, client.y, 520, 140};
}

void ClickGo(e2e::XDriver& x, const e2e::Rect& client) {
  x.ClickIn(client, kGoButton);
  x.MoveMouse(kRestX, kRestY);
}

// A run's CPU time less what idling as long would have cost, over its ticks.
double CpuPerTickUs(const ProcessStats& before, const ProcessStats& after, double idle_per_ms,
                    double span_ms) {
  const double run_cpu_ms = (after.cpu_ns - before.cpu_ns) / 1e6;
  return (run_cpu_ms - idle_per_ms * span_ms) * 1000 / kTicks;
}

}  // namespace

std::optional<e2e::Rect> AwaitPainted(e2e::ProgramUnderTest& program, e2e::XDriver& x,
                                      XWindow window, std::chrono::milliseconds limit,
                                      std::chrono::milliseconds step) {
  e2e::Rect client;
  const bool painted = e2e::WaitUntil(
      [&] {
        client = program.ClientArea(x, window);
        return e2e::ShowsPaintedWindow(x, client, program.FaceColour());
      },
      limit, step);
  return painted ? std::optional(client) : std::nullopt;
}

std::optional<e2e::Rect> AwaitPaintedWindow(e2e::ProgramUnderTest& program, e2e::XDriver& x,
                                            std::chrono::milliseconds limit,
                                            std::chrono::milliseconds step) {
  std::optional<XWindow> window;
  if (!e2e::WaitUntil([&] { return (window = x.FindWindow(kTitle)).has_value(); }, limit, step)) {
    return std::nullopt;
  }
  return AwaitPainted(program, x, *window, limit, step);
}

std::vector<Clock::time_point> ClickGoAndWatch(e2e::XDriver& x, const e2e::Rect& client,
                                               std::chrono::milliseconds limit) {
  const e2e::Rect path = PathOf(client);
  // On a second GO the last run's greeting is still there until the click clears it.
  std::optional<std::pair<int, int>> last = RedColumns(x.Capture(path));
  bool running = false;
  std::vector<Clock::time_point> frames{Clock::now()};
  ClickGo(x, client);
  e2e::WaitUntil(
      [&] {
        // The path's picture starts at the client area's origin, as the greeting's place does.
        const e2e::Image picture = x.Capture(path);
        const auto now = RedColumns(picture);
        if (!now || now == last) return false;
        frames.push_back(Clock::now());
        last = now;
        const bool greeted = e2e::ShowsGreeting(picture);
        if (!greeted) running = true;
        return running && greeted;
      },
      limit, 1ms);
  return frames;
}

std::optional<double> ClickGoUnwatched(e2e::ProgramUnderTest& program, e2e::XDriver& x,
                                       const e2e::Rect& client, double idle_per_ms) {
  const ProcessStats before = ReadProcessStats(program.Pid());
  const auto clicked = Clock::now();
  ClickGo(x, client);
  // Long enough for a run that keeps its one second, with room to spare; the screen is not read
  // until then.
  std::this_thread::sleep_for(1500ms);
  const bool greeted =
      e2e::WaitUntil([&] { return e2e::ShowsGreeting(x.Capture(PathOf(client))); }, 15s, 50ms);
  const ProcessStats after = ReadProcessStats(program.Pid());
  // The last run's greeting stands until a click clears it: a run that ran woke for every tick.
  if (!greeted || after.wakeups - before.wakeups < kTicks) return std::nullopt;
  return CpuPerTickUs(before, after, idle_per_ms, MillisSince(clicked, Clock::now()));
}

std::optional<Started> StartAndAwaitPaint(e2e::ProgramUnderTest& program, e2e::XDriver& x,
                                          const std::string& display) {
  e2e::MapWatcher maps(display);
  const auto start = Clock::now();
  program.Start(display);
  const std::optional<XWindow> window = maps.AwaitMapped(x, kTitle, 60s);
  if (!window) return std::nullopt;
  // From the map on, two small reads of the screen a millisecond.
  const std::optional<e2e::Rect> client = AwaitPainted(program, x, *window, 60s, 1ms);
  if (!client) return std::nullopt;
  const double took_ms = MillisSince(start, Clock::now());
  const ProcessStats stats = ReadProcessStats(program.Pid());
  return Started{took_ms, stats.cpu_ns / 1e6,
                 took_ms - (stats.main_cpu_ns + stats.main_queued_ns) / 1e6, *client};
}

std::optional<RunFigures> MeasureRun(e2e::ProgramUnderTest& program, e2e::XDriver& x,
                                     const std::string& display, const RunPlan& plan) {
  RunFigures figures;
  const std::optional<Started> started = StartAndAwaitPaint(program, x, display);
  if (!started) return std::nullopt;

  // What start-up left to finish (a second paint, fonts) is not idling.
  std::this_thread::sleep_for(1000ms);
  const ProcessStats before_idle = ReadProcessStats(program.Pid());
  figures.started_mib = before_idle.peak_kib / 1024.0;
  std::this_thread::sleep_for(plan.idle);
  const ProcessStats after_idle = ReadProcessStats(program.Pid());
  figures.idle_cpu_ms = (after_idle.cpu_ns - before_idle.cpu_ns) / 1e6;
  figures.idle_wakeups = static_cast<double>(after_idle.wakeups - before_idle.wakeups);

  if (plan.animates) {
    const double idle_per_ms =
        plan.idle.count() > 0 ? figures.idle_cpu_ms / static_cast<double>(plan.idle.count()) : 0;
    // CPU with the screen left alone: reading it every millisecond keeps the X server busy, and
    // both programs draw through it. The frames are watched in a run of their own.
    figures.cpu_per_tick_us = ClickGoUnwatched(program, x, started->client, idle_per_ms);
    if (!figures.cpu_per_tick_us) return std::nullopt;
    std::this_thread::sleep_for(200ms);

    const auto frames = ClickGoAndWatch(x, started->client, 15s);
    if (frames.size() < 2) return std::nullopt;
    figures.animation_s = MillisSince(frames.front(), frames.back()) / 1000;
    // The first interval runs from the click, not from a tick.
    for (std::size_t i = 2; i < frames.size(); ++i) {
      figures.tick_ms.push_back(MillisSince(frames[i - 1], frames[i]));
    }
    std::this_thread::sleep_for(200ms);

    // What a tick costs once the first run has loaded what it needs, a few runs over.
    for (int run = 0; run < kRunsAgain; ++run) {
      const auto per_tick = ClickGoUnwatched(program, x, started->client, idle_per_ms);
      if (!per_tick) return std::nullopt;
      figures.cpu_per_tick_again_us.push_back(*per_tick);
      std::this_thread::sleep_for(200ms);
    }
  }
  figures.peak_mib = ReadProcessStats(program.Pid()).peak_kib / 1024.0;
  return figures;
}

}  // namespace bench
