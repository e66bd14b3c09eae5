// The packages' tests start an installed program their own way (inside a fresh Debian system, or
// under Wine from an unpacked ZIP); this watches its main window on $DISPLAY from outside: waits
// until it is shown and painted (the face colour in its corner, GO's caption drawn), asks it to
// close as its close box does, and waits until it has gone. The program's exit status is for the
// caller, who started it, to read.
//   zorbel_window_check native|wine SECONDS
// Ends with 0, or with 1 and one line that says what was not seen.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "main_window_layout.h"
#include "program_under_test.h"
#include "x_driver.h"

namespace {

using namespace e2e;

int Fail(const std::string& what) {
  std::fprintf(stderr, "zorbel_window_check: %s\n", what.c_str());
  return 1;
}

int Check(std::string_view build, Millis limit) {
  // Only the build's looks are used (its window frame and face colour); it is not started here.
  const std::unique_ptr<ProgramUnderTest> looks =
      build == "wine" ? MakeWineProgram("zorbel_project.exe", "", /*keep_server=*/true)
                      : MakeNativeProgram("");
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) return Fail("no DISPLAY");
  XDriver x(display);
  std::optional<XWindow> window;
  if (!WaitUntil([&] { return (window = x.FindWindow(kTitle)).has_value(); }, limit, 100ms))
    return Fail("no window \"" + std::string(kTitle) + "\" was shown");
  Rect client;
  const bool painted = WaitUntil(
      [&] {
        client = looks->ClientArea(x, *window);
        return ShowsPaintedWindow(x, client, looks->FaceColour());
      },
      limit, 100ms);
  if (!painted) {
    return Fail("the window was not painted: its corner shows " +
                ToString(x.Capture({client.x + 2, client.y + 2, 1, 1}).At(0, 0)) +
                " where the face colour is " + ToString(looks->FaceColour()) +
                ", or GO's caption is not drawn");
  }
  x.RequestClose(*window);
  if (!WaitUntil([&] { return !x.FindWindow(kTitle).has_value(); }, limit, 100ms))
    return Fail("the window was still there after the close request");
  std::printf("painted, then closed on request\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::string_view(argv[1]) != "native" && std::string_view(argv[1]) != "wine"))
    return Fail("usage: zorbel_window_check native|wine SECONDS");
  try {
    return Check(argv[1], Millis(1000LL * std::atoi(argv[2])));
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}
