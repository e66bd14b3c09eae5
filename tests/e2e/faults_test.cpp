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
#include <utility>
#include <vector>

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
                                  "zorbel_project: cannot open display: DISPLAY is not set"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
