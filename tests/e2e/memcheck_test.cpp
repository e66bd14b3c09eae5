// One session of the Linux build under valgrind's memcheck: no read or write out of bounds or of
// freed or unset memory, and no block left unreachable at the end.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "scenario_support.h"

namespace e2e {
namespace {

// Memcheck runs the program some twenty times slower; this covers its start.
constexpr Millis kSlowStartLimit = 120000ms;

class Memcheck : public E2eTest {};

TEST_F(Memcheck, GreetingChooserAndCloseShowNoMemoryFault) {
  const std::string log = testing::TempDir() + "zorbel-memcheck.log";
  ASSERT_NO_FATAL_FAILURE(
      Launch({"Memcheck",
              [&] {
                return MakeNativeProgram(
                    ZORBEL_E2E_PROGRAM, {},
                    {ZORBEL_E2E_VALGRIND, "--tool=memcheck", "--leak-check=full",
                     "--show-leak-kinds=definite", "--errors-for-leak-kinds=definite",
                     "--error-exitcode=99", "--gen-suppressions=all",
                     // A child Qt forks to start a helper inherits the
                     // parent's heap; its report would only repeat it.
                     "--child-silent-after-fork=yes",
                     "--suppressions=" ZORBEL_E2E_VALGRIND_SUPPRESSIONS, "--log-file=" + log});
              }},
             1280, 1024, kSlowStartLimit));
  ClickOn(kGoButton);
  WaitForGreeting();
  ClickOn(kColourButton);
  const std::optional<XWindow> chooser = AwaitWindow(program().ChooserTitle(), kSlowStartLimit);
  ASSERT_TRUE(chooser);
  program().ChooseColour(x(), *chooser, std::nullopt);
  AwaitGone(*chooser, "the chooser");

  x().RequestClose(window_);
  const std::optional<ExitStatus> status = program().WaitForExit(kSlowStartLimit);
  ASSERT_TRUE(status) << "still running after the close request";
  std::ostringstream report;
  report << std::ifstream(log).rdbuf();
  EXPECT_TRUE(status->exited && status->code == 0)
      << ToString(*status) << " (99: memcheck found errors)\n"
      << report.str();
}

}  // namespace
}  // namespace e2e
