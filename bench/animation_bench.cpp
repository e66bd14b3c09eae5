// What the program costs: reading the window's description, creating the window, and the
// frames of the animation. Run with a display, or with QT_QPA_PLATFORM=offscreen:
//   ./zorbel_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <string>

#include "form_description.h"
#include "test_seam.h"
#include "toolkit/application.h"
#include "zorbel_main_unit.h"

using namespace toolkit;

namespace {

std::string StoredDescription() {
  std::ifstream file(ZORBEL_FORM_FILE);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void BM_ParseDescription(benchmark::State& state) {
  const std::string text = StoredDescription();
  for (auto _ : state) benchmark::DoNotOptimize(ParseFormDescription(text));
}
BENCHMARK(BM_ParseDescription);

// Creating the main window from its stored description and destroying it again.
void BM_CreateWindow(benchmark::State& state) {
  for (auto _ : state) {
    Platform platform;
    Application->Initialize();
    Application->CreateForm(zorbel_form);
    benchmark::DoNotOptimize(zorbel_form);
  }
  zorbel_form = nullptr;
}
BENCHMARK(BM_CreateWindow)->Unit(benchmark::kMicrosecond);

// A whole run: GO, then the 50 ticks' drawing, handlers called as the timer would call them.
void BM_AnimationRun(benchmark::State& state) {
  Platform platform;
  Application->Initialize();
  Application->CreateForm(zorbel_form);
  zorbel_form->Show();
  for (auto _ : state) {
    zorbel_form->go_button->Click();
    for (int tick = 0; tick < 50; ++tick) zorbel_form->zorbel_timerTimer(nullptr);
    toolkit::test_seam::ProcessEvents();  // lets the window repaint what changed
  }
  state.counters["frames/s"] = benchmark::Counter(50.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak RSS MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  zorbel_form = nullptr;
}
BENCHMARK(BM_AnimationRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
