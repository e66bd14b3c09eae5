// zorbel_demo: takes the README's pictures of a build of the program, on an X server of its own.
//   zorbel_demo [--wine-prefix DIR] PROGRAM SHOTS_FOLDER
// PROGRAM is the Linux executable, or the Windows .exe, which runs under Wine in DIR (by default
// the wineprefix folder of its build tree). Prints the screenshots' paths; ends with status 0,
// or with a one-line reason and 1, or 130 / 143 when stopped by INT / TERM.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "demo_tour.h"
#include "stop_signals.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const demo::StopSignals stop;
  std::vector<std::string> args(argv + 1, argv + argc);
  demo::TourOptions options;
  if (args.size() == 4 && args[0] == "--wine-prefix") {
    options.wine_prefix = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: zorbel_demo [--wine-prefix DIR] PROGRAM SHOTS_FOLDER\n");
    return 2;
  }
  namespace fs = std::filesystem;
  options.program = fs::absolute(args[0]).string();
  options.shots = fs::absolute(args[1]).string();
  if (EndsWith(options.program, ".exe") && options.wine_prefix.empty()) {
    // As the Wine runner picks it: beside the build tree's app/ folder.
    options.wine_prefix = (fs::path(options.program).parent_path().parent_path() / "wineprefix");
  }
  try {
    for (const std::string& shot : demo::TakeTour(options, stop))
      std::printf("  %s\n", shot.c_str());
    return 0;
  } catch (const demo::Stopped& stopped) {
    std::fprintf(stderr, "zorbel_demo: %s\n", stopped.what());
    return 128 + stopped.signal_number;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zorbel_demo: %s\n", error.what());
    return 1;
  }
}
