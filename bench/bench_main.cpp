// Measures both builds of zorbel side by side with the plainest program each platform can show
// (the same window and two buttons) and, for the ticks, with the plainest program that runs the
// same animation, in an X server of its own, and writes the table.
// The Linux start-up pairs are taken twice: on a session bus with no accessibility bus, and with
// one running, as a desktop session with assistive technology has it.
//   zorbel_side_by_side --out DIR [--runs N] [--idle-ms MS] [--linux EXE --linux-plain EXE]
//                       [--linux-plain-animation EXE]
//                       [--windows EXE --windows-plain EXE --wine-prefix DIR]
//                       [--windows-plain-animation EXE]
//                       [--valgrind PATH] [--wineserver PATH] [--at-spi-bus-launcher PATH]
//                       [--pairs N] [--only startup] [--quiet-wait-ms MS]
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "accessibility_bus.h"
#include "callgrind_ticks.h"
#include "process_stats.h"
#include "program_under_test.h"
#include "report.h"
#include "run_figures.h"
#include "x_session.h"

namespace bench {
namespace {

std::optional<double> Median(std::vector<double> values) {
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * (values.size() - 1) + 0.5)];
}

std::optional<double> Millions(std::optional<double> count) {
  if (!count) return std::nullopt;
  return *count / 1e6;
}

std::optional<double> FileKib(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  return static_cast<double>(size) / 1024;
}

std::string FirstLineWith(const std::string& file, const std::string& key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) {
      std::string value = line.substr(line.find_first_of(":=") + 1);
      value.erase(0, value.find_first_not_of(" \t\""));
      while (!value.empty() && (value.back() == '"' || value.back() == ' ')) value.pop_back();
      return value;
    }
  }
  return "";
}

std::string Machine() {
  return std::to_string(std::thread::hardware_concurrency()) + " cores (" +
         FirstLineWith("/proc/cpuinfo", "model name") + "), " +
         FirstLineWith("/etc/os-release", "PRETTY_NAME");
}

std::string Today() {
  const std::time_t now = std::time(nullptr);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d", std::gmtime(&now));
  return text;
}

// Start-up pairs' times of one program, in the order taken.
struct StartupTimes {
  std::vector<double> wall_ms;
  std::vector<double> cpu_ms;      // the program's CPU time until its window was painted
  std::vector<double> waiting_ms;  // its main thread's time waiting for other than a CPU
};

// One program to measure, and every run's figures.
struct Subject {
  std::string executable;
  std::function<std::unique_ptr<e2e::ProgramUnderTest>()> make;
  RunPlan plan;
  std::vector<RunFigures> runs;
  StartupTimes startup;       // from the start-up pairs, with no accessibility bus
  StartupTimes startup_a11y;  // and with one running

  std::optional<double> MedianOf(
      const std::function<std::optional<double>(const RunFigures&)>& pick) const {
    std::vector<double> values;
    for (const RunFigures& run : runs) {
      if (const auto value = pick(run)) values.push_back(*value);
    }
    return Median(values);
  }
};

struct Options {
  std::map<std::string, std::string> paths;
  int runs = 5;
  int pairs = 60;
  int idle_ms = 5000;
  int quiet_wait_ms = 20000;
  bool startup_only = false;
  std::string out = "build/bench";
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  // Where the build found them; empty when it did not.
  options.paths["valgrind"] = ZORBEL_VALGRIND;
  options.paths["wineserver"] = ZORBEL_WINESERVER;
  options.paths["at-spi-bus-launcher"] = ZORBEL_AT_SPI_BUS_LAUNCHER;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--runs") {
      options.runs = std::max(1, std::stoi(argv[i + 1]));
    } else if (key == "--pairs") {
      options.pairs = std::max(1, std::stoi(argv[i + 1]));
    } else if (key == "--idle-ms") {
      options.idle_ms = std::max(0, std::stoi(argv[i + 1]));
    } else if (key == "--quiet-wait-ms") {
      options.quiet_wait_ms = std::max(0, std::stoi(argv[i + 1]));
    } else if (key == "--only") {
      if (std::string(argv[i + 1]) != "startup") {
        std::cerr << "--only takes 'startup', not '" << argv[i + 1] << "'\n";
        std::exit(2);
      }
      options.startup_only = true;
    } else if (key == "--out") {
      options.out = argv[i + 1];
    } else {
      options.paths[key.substr(2)] = argv[i + 1];
    }
  }
  return options;
}

// A run of a program before it is measured, so that each measured run finds the same warm caches
// and, under Wine, the server already up.
void WarmUp(const std::string& key, const Subject& subject, e2e::XDriver& x,
            const std::string& display) {
  std::cerr << "warming up " << key << "\n";
  const auto program = subject.make();
  program->Start(display);
  AwaitPaintedWindow(*program, x, std::chrono::seconds(120), std::chrono::milliseconds(20));
}

void AwaitQuiet(const Options& options) {
  if (!AwaitQuietMachine(std::chrono::milliseconds(300),
                         std::chrono::milliseconds(options.quiet_wait_ms))) {
    std::cerr << "  the machine is not quiet: measuring anyway\n";
  }
}

// Start-up alone, in pairs: the program and its plain counterpart one right after the other,
// which of them goes first alternating from pair to pair, each ended once its window is
// painted. The two runs of a pair meet the same machine, with nothing else run between them.
// The times go to each subject's `times`. Each pair's ratio, where both of its runs painted.
std::vector<double> MeasureStartupPairs(const std::string& build,
                                        std::map<std::string, Subject>& subjects,
                                        StartupTimes Subject::*times, const Options& options,
                                        e2e::XDriver& x, const std::string& display) {
  std::vector<double> ratios;
  if (!subjects.count(build) || !subjects.count(build + "-plain")) return ratios;
  std::string order[] = {build, build + "-plain"};
  for (const std::string& key : order) WarmUp(key, subjects[key], x, display);
  for (int pair = 0; pair < options.pairs; ++pair) {
    std::map<std::string, double> took;
    for (const std::string& key : order) {
      AwaitQuiet(options);
      std::cerr << "start-up pair " << pair + 1 << "/" << options.pairs << ": " << key << "\n";
      const auto program = subjects[key].make();
      if (const auto started = StartAndAwaitPaint(*program, x, display)) {
        (subjects[key].*times).wall_ms.push_back(started->startup_ms);
        (subjects[key].*times).cpu_ms.push_back(started->cpu_ms);
        (subjects[key].*times).waiting_ms.push_back(started->main_waiting_ms);
        took[key] = started->startup_ms;
      } else {
        std::cerr << "  " << key << ": its window was not painted\n";
      }
    }
    if (took.size() == 2) ratios.push_back(took[build] / took[build + "-plain"]);
    std::swap(order[0], order[1]);
  }
  return ratios;
}

// Each round takes the programs in an order of its own, shuffled with a fixed seed so that a
// table can be taken again alike: in one fixed order, or in the same order rotated, each program
// would nearly always start after the same one, and a program that starts just after a Wine
// program meets Wine still at work. And each run waits for a quiet machine.
void TakeRuns(std::vector<std::string> order, std::map<std::string, Subject>& subjects,
              const Options& options, e2e::XDriver& x, const std::string& display) {
  for (const std::string& key : order) WarmUp(key, subjects[key], x, display);
  std::mt19937 shuffler(20261215);
  for (int run = 0; run < options.runs; ++run) {
    std::shuffle(order.begin(), order.end(), shuffler);
    for (const std::string& key : order) {
      Subject& subject = subjects[key];
      AwaitQuiet(options);
      std::cerr << "run " << run + 1 << "/" << options.runs << ": " << key << "\n";
      const auto program = subject.make();
      if (auto figures = MeasureRun(*program, x, display, subject.plan)) {
        subject.runs.push_back(std::move(*figures));
      } else {
        std::cerr << "  " << key << ": its window was not painted, or the run failed\n";
      }
    }
  }
}

// The Linux pairs with an accessibility bus running, or nothing, saying why, where none can be
// started.
std::optional<std::vector<double>> MeasureStartupPairsWithAccessibilityBus(
    std::map<std::string, Subject>& subjects, const Options& options, e2e::XDriver& x,
    const std::string& display) {
  const auto launcher = options.paths.find("at-spi-bus-launcher");
  if (launcher == options.paths.end() || launcher->second.empty()) {
    std::cerr << "no at-spi-bus-launcher (Debian: at-spi2-core): the start-up pairs with an "
                 "accessibility bus are left out\n";
    return std::nullopt;
  }
  std::cerr << "starting an accessibility bus\n";
  std::optional<AccessibilityBus> bus;
  try {
    bus.emplace(launcher->second, display);
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << ": the start-up pairs with an accessibility bus are left out\n";
    return std::nullopt;
  }
  return MeasureStartupPairs("linux", subjects, &Subject::startup_a11y, options, x, display);
}

// "median 1.02 (middle half 0.98 to 1.06) over 30 pairs", or nothing.
std::string RatioSpread(const std::vector<double>& ratios) {
  if (ratios.empty()) return "no pairs";
  char text[128];
  std::snprintf(text, sizeof text, "median %.2f (middle half %.2f to %.2f) over %zu pairs",
                *Median(ratios), Percentile(ratios, 0.25), Percentile(ratios, 0.75), ratios.size());
  return text;
}

int Main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  const auto path = [&](const std::string& key) {
    const auto found = options.paths.find(key);
    return found == options.paths.end() ? std::string() : found->second;
  };
  std::filesystem::create_directories(options.out);

  // Wine's server stays up between runs, as it does between a user's programs.
  const auto maker = [&](const std::string& exe, bool on_wine) {
    return std::function<std::unique_ptr<e2e::ProgramUnderTest>()>(
        [exe, on_wine, prefix = path("wine-prefix")] {
          return on_wine ? e2e::MakeWineProgram(exe, prefix, /*keep_server=*/true)
                         : e2e::MakeNativeProgram(exe);
        });
  };
  std::map<std::string, Subject> subjects;
  const std::pair<const char*, bool> kinds[] = {
      {"linux", true},   {"linux-plain", false},   {"linux-plain-animation", true},
      {"windows", true}, {"windows-plain", false}, {"windows-plain-animation", true}};
  for (const auto& [key, animates] : kinds) {
    const std::string exe = path(key);
    if (exe.empty() || !std::filesystem::exists(exe)) continue;
    const bool on_wine = std::string(key).rfind("windows", 0) == 0;
    subjects[key] = {exe,
                     maker(exe, on_wine),
                     {.animates = animates, .idle = std::chrono::milliseconds(options.idle_ms)},
                     {},
                     {},
                     {}};
  }

  e2e::XSession session(1280, 1024);
  const std::string& display = session.DisplayName();
  e2e::XDriver& x = session.X();
  x.MoveMouse(kRestX, kRestY);
  // The Linux pairs come before any Wine program has run: Wine's services, which stay up after
  // their program, are no part of a Linux desktop, and they cost a Linux program's start-up more
  // the more it talks to the X server.
  const std::vector<double> linux_ratios =
      MeasureStartupPairs("linux", subjects, &Subject::startup, options, x, display);
  const std::optional<std::vector<double>> linux_a11y_ratios =
      MeasureStartupPairsWithAccessibilityBus(subjects, options, x, display);
  const std::vector<double> windows_ratios =
      MeasureStartupPairs("windows", subjects, &Subject::startup, options, x, display);
  std::vector<std::string> order;
  for (const auto& [key, animates] : kinds) {
    if (subjects.count(key)) order.emplace_back(key);
  }
  std::map<std::string, Instructions> counted;
  if (!options.startup_only) {
    TakeRuns(order, subjects, options, x, display);
  }
  // Under callgrind, which counts the same on every run: start-up of the program and the plain
  // window, and the ticks of the program and the plain animation.
  if (!options.startup_only && !path("valgrind").empty()) {
    for (const std::string key : {"linux", "linux-plain", "linux-plain-animation"}) {
      if (!subjects.count(key)) continue;
      std::cerr << "callgrind: " << key << "\n";
      counted[key] = CountInstructions(path("valgrind"), path(key), display, x,
                                       options.out + "/" + key, subjects[key].plan.animates);
    }
  }
  if (!path("wineserver").empty()) {
    e2e::Process stop({.argv = {path("wineserver"), "-k"},
                       .set_env = {{"WINEPREFIX", path("wine-prefix")}},
                       .unset_env = {},
                       .inherit_fd = -1,
                       .quiet = true});
    stop.WaitForExit(std::chrono::seconds(15));
  }

  // A figure of a build and of its plain counterpart (the plain window, or, for the animation's
  // figures, the plain animation), each where it was measured.
  const auto pair = [&](const std::string& build, const std::string& plain,
                        const std::function<std::optional<double>(const Subject&)>& figure) {
    Pair p;
    if (subjects.count(build)) p.zorbel = figure(subjects[build]);
    if (subjects.count(build + plain)) p.plain = figure(subjects[build + plain]);
    return p;
  };
  const auto median_of = [](const std::function<std::optional<double>(const RunFigures&)>& pick) {
    return [pick](const Subject& subject) { return subject.MedianOf(pick); };
  };
  const auto row = [&](std::string measure, int decimals, bool ratio,
                       const std::function<std::optional<double>(const RunFigures&)>& pick) {
    return Row{std::move(measure), decimals, ratio, pair("linux", "-plain", median_of(pick)),
               pair("windows", "-plain", median_of(pick))};
  };
  const auto tick_row = [&](std::string measure, int decimals,
                            const std::function<std::optional<double>(const RunFigures&)>& pick) {
    return Row{std::move(measure), decimals, true,
               pair("linux", "-plain-animation", median_of(pick)),
               pair("windows", "-plain-animation", median_of(pick))};
  };
  const auto size = [&](const std::string& build) {
    return Pair{FileKib(path(build)), FileKib(path(build + "-plain"))};
  };
  const std::string idle = "idle " + std::to_string(options.idle_ms / 1000.0).substr(0, 3) + " s";
  // A start-up figure of the Linux build and the plain window, in one of the two sessions.
  const auto startup = [&](std::string measure, StartupTimes Subject::*times,
                           std::vector<double> StartupTimes::*of) {
    const auto median = [times, of](const Subject& subject) { return Median(subject.*times.*of); };
    return Row{std::move(measure), 1, true, pair("linux", "-plain", median), {}};
  };
  Report report{Today(), Machine(), options.pairs, options.startup_only ? 0 : options.runs, {},
                {},      {}};
  // A program that waits where the plain window does not shows it as wall time that its CPU
  // time does not account for, and as time its main thread waited.
  const auto [a11y, wall, cpu, waiting] =
      std::tuple(&Subject::startup_a11y, &StartupTimes::wall_ms, &StartupTimes::cpu_ms,
                 &StartupTimes::waiting_ms);
  Row all_startup = startup("start-up to a painted window (ms)", &Subject::startup, wall);
  all_startup.windows_build = pair(
      "windows", "-plain", [](const Subject& subject) { return Median(subject.startup.wall_ms); });
  report.rows = {
      all_startup,
      startup("start-up: CPU until painted, all threads (ms)", &Subject::startup, cpu),
      startup("start-up: the main thread's waits until painted (ms)", &Subject::startup, waiting),
      startup("start-up, accessibility bus running, to a painted window (ms)", a11y, wall),
      startup("start-up, accessibility bus running: CPU until painted (ms)", a11y, cpu),
      startup("start-up, accessibility bus running: the main thread's waits (ms)", a11y, waiting),
  };
  const std::vector<Row> run_rows = {
      {"start-up, painted, idle a second and closed: instructions (millions), callgrind",
       1,
       true,
       {Millions(counted["linux"].started), Millions(counted["linux-plain"].started)},
       {}},
      row("peak resident memory once started (MiB)", 1, true,
          [](auto& r) { return r.started_mib; }),
      row("peak resident memory over the run (MiB)", 1, true, [](auto& r) { return r.peak_mib; }),
      {"executable size (KiB)", 0, true, size("linux"), size("windows")},
      tick_row("animation, GO to the greeting (s)", 3, [](auto& r) { return r.animation_s; }),
      tick_row("tick interval, median (ms)", 1,
               [](auto& r) { return r.tick_ms.empty() ? std::nullopt : Median(r.tick_ms); }),
      tick_row("tick interval, 10th to 90th percentile (ms)", 1,
               [](auto& r) -> std::optional<double> {
                 if (r.tick_ms.size() < 2) return std::nullopt;
                 return Percentile(r.tick_ms, 0.9) - Percentile(r.tick_ms, 0.1);
               }),
      tick_row("CPU per tick, first GO (us)", 0, [](auto& r) { return r.cpu_per_tick_us; }),
      tick_row("CPU per tick, GO again (us)", 0,
               [](auto& r) { return Median(r.cpu_per_tick_again_us); }),
      tick_row("CPU the first GO takes once, beyond its ticks (ms)", 1,
               [](auto& r) -> std::optional<double> {
                 const auto again = Median(r.cpu_per_tick_again_us);
                 if (!r.cpu_per_tick_us || !again) return std::nullopt;
                 return (*r.cpu_per_tick_us - *again) * kTicks / 1000;
               }),
      {"instructions per tick, callgrind",
       0,
       true,
       {counted["linux"].per_tick, counted["linux-plain-animation"].per_tick},
       {}},
      row(idle + ": CPU (ms)", 1, false, [](auto& r) { return r.idle_cpu_ms; }),
      row(idle + ": wake-ups", 0, false, [](auto& r) { return r.idle_wakeups; }),
  };
  report.notes = {
      "start-up: from the process's start to its window painted (the corner in the face colour "
      "and GO's caption), watched through the X server; Windows under Wine with its server "
      "already running. In pairs, the program and the plain window one right after the other, "
      "which goes first alternating; the Linux pairs before any Wine program has run. CPU "
      "until painted: the program's CPU time, all its threads, read once its window is seen "
      "painted. The main thread's waits: the start-up's time less what the main thread spent "
      "on a CPU or ready for one (/proc's schedstat): its waits for replies (X server, D-Bus), "
      "for its other threads and for the disk.",
      "start-up with an accessibility bus running: the bus launcher (at-spi-bus-launcher) on "
      "the bench's session bus, its address on the screen's root window as a desktop session "
      "publishes it, where Qt's bridge reads it and then connects to that bus as well. Without "
      "it, the session bus alone.",
      "start-up, the program over the plain window within each pair: Linux " +
          RatioSpread(linux_ratios) + "; Linux with an accessibility bus " +
          (linux_a11y_ratios ? RatioSpread(*linux_a11y_ratios) : "not taken") + "; Windows " +
          RatioSpread(windows_ratios) + "."};
  const std::vector<std::string> run_notes = {
      "peak memory: VmHWM of the program's process (under Wine, the process that runs the "
      ".exe), a second after its window is painted, and at the end of the run, after the "
      "animation.",
      "CPU per tick: a run's CPU time less an idle span's as long, over its 50 ticks; under "
      "Wine, the .exe's process only (not the Wine server). Taken with the screen left alone: "
      "GO clicked, the greeting looked for 1.5 s later. The first GO pays for what the "
      "animation loads once (under Wine, the Windows build's winmm.dll for the timer's "
      "resolution); GO again is the median of " +
          std::to_string(kRunsAgain) +
          " runs after it, in the same process. What the first GO takes once is the difference, "
          "over the 50 ticks.",
      "animation and tick intervals: the second run, GO clicked again, its frames seen on the "
      "screen, polled every millisecond or so.",
      "from the animation on, the plain column is the plain program that runs the same "
      "animation (a timer, the two text draws with an opaque cell; on Linux into a backing "
      "image with the same dirty rectangles); above it, the plain window alone."};
  if (!options.startup_only) {
    report.rows.insert(report.rows.end(), run_rows.begin(), run_rows.end());
    report.notes.insert(report.notes.end(), run_notes.begin(), run_notes.end());
  }

  for (const auto& [key, subject] : subjects) {
    if (!subject.startup.wall_ms.empty()) {
      report.startup_ms.emplace_back(key, subject.startup.wall_ms);
    }
    if (!subject.startup_a11y.wall_ms.empty()) {
      report.startup_ms.emplace_back(key + ", accessibility bus", subject.startup_a11y.wall_ms);
    }
  }

  const std::string markdown = ToMarkdown(report);
  std::cout << markdown;
  std::ofstream(options.out + "/bench.md") << markdown;
  std::ofstream(options.out + "/bench.json") << ToJson(report);
  std::cerr << "written: " << options.out << "/bench.md and bench.json\n";
  return 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  return bench::Main(argc, argv);
}
