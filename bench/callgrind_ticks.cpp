/*
 * Runs the program under callgrind, drives its window through X and reads the count from the file
 * written at exit. One run starts, idles and closes; a second also plays the animation. Their
 * difference over the ticks is the cost per tick, since start-up and the idle second are in both.
 */
#include "callgrind_ticks.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "program_under_test.h"
#include "run_figures.h"

namespace bench {

namespace {

using namespace std::chrono_literals;

// The "summary:" (or "totals:") count of instructions in a callgrind output file.
std::optional<double> InstructionsIn(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    for (const std::string key : {"summary:", "totals:"}) {
      // The key must open the line; stod skips the space after it and stops at the first count, so
      // "summary: 1500 20" gives 1500.
      if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size()));
    }
  }
  return std::nullopt;
}

std::optional<double> CallgrindRun(const std::string& valgrind, const std::string& executable,
                                   const std::string& display, e2e::XDriver& x,
                                   const std::string& out_file, bool animate) {
  // A file left from an earlier run would otherwise pass for this run's count if valgrind wrote
  // none.
  std::remove(out_file.c_str());
  // For the window's geometry and colours only; valgrind starts the program.
  const auto looks = e2e::MakeNativeProgram(executable);
  {
    e2e::Process run(
        {.argv = {valgrind, "--tool=callgrind", "--callgrind-out-file=" + out_file, executable},
         .set_env = {{"DISPLAY", display}},
         .unset_env = {"QT_QPA_PLATFORM", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME",
                       "QT_SCALE_FACTOR"},
         .inherit_fd = -1,
         .quiet = true});
    const std::optional<e2e::Rect> client = AwaitPaintedWindow(*looks, x, 300s, 50ms);
    if (!client) return std::nullopt;
    std::this_thread::sleep_for(1000ms);
    if (animate && ClickGoAndWatch(x, *client, 120s).size() < 2) return std::nullopt;
    const std::optional<XWindow> window = x.FindWindow(kTitle);
    if (!window) return std::nullopt;
    x.RequestClose(*window);
    // Callgrind writes its totals as the program ends, so the file is read only after the exit.
    if (!run.WaitForExit(120s)) return std::nullopt;
  }
  return InstructionsIn(out_file);
}

}  // namespace

Instructions CountInstructions(const std::string& valgrind, const std::string& executable,
                               const std::string& display, e2e::XDriver& x,
                               const std::string& out_dir, bool animates) {
  std::filesystem::create_directories(out_dir);
  Instructions counted;
  counted.started =
      CallgrindRun(valgrind, executable, display, x, out_dir + "/callgrind-idle.out", false);
  // The idle count is the baseline, so without it the animated run would be of no use.
  if (!animates || !counted.started) return counted;
  const auto animated =
      CallgrindRun(valgrind, executable, display, x, out_dir + "/callgrind-animation.out", true);
  // With 50 ticks, 150 million instructions animated against 100 million idle make 1 million per
  // tick.
  if (animated) counted.per_tick = (*animated - *counted.started) / kTicks;
  return counted;
}

}  // namespace bench
