// What the built program does when its surroundings fail it: it says what went wrong in one
// line and ends with a non-zero status, instead of aborting.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scenario_support.h"
#include "x_driver.h"

namespace e2e {
namespace {

// What the program wrote on standard error, and how it ended.
struct Outcome {
  std::optional<ExitStatus> status;
  std::string error_output;
};

// Runs the Linux build with `set` on top of the test's environment and `unset` taken away.
Outcome RunNative(std::vector<std::pair<std::string, std::string>> set,
                  std::vector<std::string> unset) {
  char pattern[] = "/tmp/zorbel-stderr-XXXXXX";
  const int fd = mkstemp(pattern);
  if (fd < 0) return {};
  close(fd);
  Outcome outcome;
  {
    Process program({.argv = {"/bin/sh", "-c", "exec \"$0\" 2>\"$1\"", ZORBEL_E2E_PROGRAM, pattern},
                     .set_env = std::move(set),
                     .unset_env = std::move(unset)});
    outcome.status = program.WaitForExit(60000ms);
  }
  std::ifstream file(pattern);
  std::stringstream text;
  text << file.rdbuf();
  outcome.error_output = text.str();
  std::filesystem::remove(pattern);
  return outcome;
}

struct NoDisplayCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> set;
  std::vector<std::string> unset;
  const char* line;  // all that standard error shows
};
void PrintTo(const NoDisplayCase& c, std::ostream* out) {
  *out << c.name;
}

class NoDisplay : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, SaysWhichDisplayInOneLineAndEndsWithStatusOne) {
  const Outcome outcome = RunNative(GetParam().set, GetParam().unset);
  ASSERT_TRUE(outcome.status) << "still running with no display";
  EXPECT_TRUE(outcome.status->exited && outcome.status->code == 1) << ToString(*outcome.status);
  EXPECT_EQ(outcome.error_output, std::string(GetParam().line) + "\n");
}

// No server listens on display 9999: the virtual screens take the lowest free numbers.
const std::vector<std::string> kOtherPlatforms = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY",
                                                  "XDG_SESSION_TYPE"};
INSTANTIATE_TEST_SUITE_P(
    Native, NoDisplay,
    testing::Values(NoDisplayCase{"NoServerThere",
                                  {{"DISPLAY", ":9999"}},
                                  kOtherPlatforms,
                                  "zorbel_project: cannot open display ':9999'"},
                    NoDisplayCase{"NoneSet",
                                  {},
                                  [] {
                                    std::vector<std::string> unset = kOtherPlatforms;
                                    unset.push_back("DISPLAY");
                                    return unset;
                                  }(),
                                  "zorbel_project: cannot open display: DISPLAY is not set"},
                    // A Wayland session: Qt tries its compositor first, then X11.
                    NoDisplayCase{"NoCompositorNoneSet",
                                  {{"WAYLAND_DISPLAY", "/nonexistent/wayland-9"}},
                                  {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "DISPLAY"},
                                  "zorbel_project: cannot open display: no Wayland compositor "
                                  "listening on '/nonexistent/wayland-9', and DISPLAY is not set"},
                    NoDisplayCase{"NoCompositorNoServerThere",
                                  {{"XDG_SESSION_TYPE", "wayland"},
                                   {"XDG_RUNTIME_DIR", "/nonexistent"},
                                   {"DISPLAY", ":9999"}},
                                  {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"},
                                  "zorbel_project: cannot open display: no Wayland compositor "
                                  "listening on '/nonexistent/wayland-0', and no X server on "
                                  "':9999'"},
                    NoDisplayCase{"OnlyWaylandAsked",
                                  {{"QT_QPA_PLATFORM", "wayland"},
                                   {"WAYLAND_DISPLAY", "/nonexistent/wayland-9"},
                                   {"DISPLAY", ":9999"}},
                                  {"XDG_SESSION_TYPE"},
                                  "zorbel_project: cannot open display: no Wayland compositor "
                                  "listening on '/nonexistent/wayland-9'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The server going away is the end of the session: the program ends by itself, with a status
// that says it failed, and no signal. The Linux build also says which display it lost, in one
// line of its own; under Wine, Wine ends the program and says what it says, which is Wine's.
struct ServerGoneCase {
  Build build;
  bool animating = false;
};
void PrintTo(const ServerGoneCase& c, std::ostream* out) {
  *out << c.build.name << (c.animating ? " animating" : " idle");
}

// Where the Linux build's standard error goes in these runs.
const std::string kServerGoneErrors =
    (std::filesystem::temp_directory_path() / ("zorbel-server-gone-" + std::to_string(getpid())))
        .string();

std::vector<ServerGoneCase> ServerGoneCases() {
  std::vector<ServerGoneCase> cases;
  for (Build build : Builds()) {
    if (build.name == "Native") {
      build.make = [] {
        return MakeNativeProgram(ZORBEL_E2E_PROGRAM, {},
                                 {"/bin/sh", "-c", "exec \"$0\" 2>'" + kServerGoneErrors + "'"});
      };
    }
    for (bool animating : {false, true}) cases.push_back({build, animating});
  }
  return cases;
}

class ServerGone : public E2eTest, public testing::WithParamInterface<ServerGoneCase> {};

TEST_P(ServerGone, EndsTheProgramWithAFailureStatus) {
  ASSERT_NO_FATAL_FAILURE(Launch(GetParam().build));
  if (GetParam().animating) {
    ClickOn(kGoButton);
    ASSERT_TRUE(WaitUntil([&] { return RedInk(Client()).has_value(); }, kStepLimit))
        << "the animation did not start";
  }
  const std::string display = DisplayName();
  EndServer();
  const std::optional<ExitStatus> status = program().WaitForExit(kStepLimit);
  ASSERT_TRUE(status) << "still running after the X server went";
  EXPECT_TRUE(status->exited && status->code >= 1 && status->code <= 125) << ToString(*status);
  if (GetParam().build.name != "Native") return;
  // One line about the loss, the program's own; lines about the test's surroundings (no runtime
  // folder, say) may come before it.
  std::ifstream file(kServerGoneErrors);
  std::string about_the_loss;
  for (std::string line; std::getline(file, line);) {
    if (line.find("display") != std::string::npos || line.find("X11") != std::string::npos ||
        line.find("connection") != std::string::npos || line.find("X server") != std::string::npos)
      about_the_loss += line + "\n";
  }
  std::filesystem::remove(kServerGoneErrors);
  EXPECT_EQ(about_the_loss, "zorbel_project: lost the connection to display '" + display + "'\n");
}

INSTANTIATE_TEST_SUITE_P(Builds, ServerGone, testing::ValuesIn(ServerGoneCases()),
                         [](const auto& info) {
                           return info.param.build.name +
                                  (info.param.animating ? "_WhileAnimating" : "_WhileIdle");
                         });

}  // namespace
}  // namespace e2e
