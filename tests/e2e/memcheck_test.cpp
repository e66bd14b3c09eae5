// One session of the Linux build under valgrind's memcheck: no read or write out of bounds or of
// freed or unset memory, no block left unreachable at the end, and no block of our own code that
// only an inner pointer still reaches ("possibly lost"). The session takes the refusal path too.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "scenario_support.h"

namespace e2e {
namespace {

// Memcheck runs the program some twenty times slower; this covers its start.
constexpr Millis kSlowStartLimit = 120000ms;

// The "possibly lost" records of a memcheck log whose allocation was made by our own code: the
// first frame past the allocator and the C++ library is in the program or in our sources.
std::vector<std::string> PossiblyLostInOurCode(std::istream& log) {
  std::vector<std::string> ours;
  std::string record;
  bool in_record = false, decided = false, mine = false;
  for (std::string line; std::getline(log, line);) {
    const std::size_t body = line.find("== ");
    const std::string text = body == std::string::npos ? line : line.substr(body + 3);
    if (text.find("are possibly lost in loss record") != std::string::npos) {
      in_record = true;
      decided = mine = false;
      record = text + "\n";
      continue;
    }
    if (!in_record) continue;
    if (text.find_first_not_of(' ') == std::string::npos) {  // the record's end
      if (mine) ours.push_back(record);
      in_record = false;
      continue;
    }
    record += text + "\n";
    if (decided) continue;
    const bool allocator = text.find("vgpreload_memcheck") != std::string::npos ||
                           text.find("libstdc++") != std::string::npos;
    if (allocator) continue;
    decided = true;
    mine = text.find("(in " ZORBEL_E2E_PROGRAM ")") != std::string::npos ||
           text.find(ZORBEL_E2E_SOURCE_DIR "/") != std::string::npos;
  }
  return ours;
}

class Memcheck : public E2eTest {};

TEST_F(Memcheck, GreetingRefusalChooserAndCloseShowNoMemoryFault) {
  const std::string log = testing::TempDir() + "zorbel-memcheck.log";
  ASSERT_NO_FATAL_FAILURE(
      Launch({"Memcheck",
              [&] {
                return MakeNativeProgram(
                    ZORBEL_E2E_PROGRAM, {},
                    {ZORBEL_E2E_VALGRIND, "--tool=memcheck", "--leak-check=full",
                     "--show-leak-kinds=definite,possible", "--errors-for-leak-kinds=definite",
                     "--error-exitcode=99", "--gen-suppressions=all", "--fullpath-after=",
                     // A child Qt forks to start a helper inherits the
                     // parent's heap; its report would only repeat it.
                     "--child-silent-after-fork=yes",
                     "--suppressions=" ZORBEL_E2E_VALGRIND_SUPPRESSIONS, "--log-file=" + log});
              }},
             1280, 1024, kSlowStartLimit));
  ClickOn(kGoButton);
  WaitForGreeting();
  // Red is refused; after the message the chooser comes again, and white is taken.
  ClickOn(kColourButton);
  std::optional<XWindow> chooser = AwaitWindow(program().ChooserTitle(), kSlowStartLimit);
  ASSERT_TRUE(chooser);
  program().ChooseColour(x(), *chooser, kRed);
  AwaitGone(*chooser, "the chooser");
  const std::optional<XWindow> refusal = AwaitWindow(kMessageCaption, kSlowStartLimit);
  ASSERT_TRUE(refusal) << "red was not refused";
  ASSERT_TRUE(x().Focus(*refusal, kSlowStartLimit));
  x().Keys("Return");
  AwaitGone(*refusal, "the refusal");
  chooser = AwaitWindow(program().ChooserTitle(), kSlowStartLimit);
  ASSERT_TRUE(chooser) << "no chooser again after the refusal";
  program().ChooseColour(x(), *chooser, kWhite);
  AwaitGone(*chooser, "the chooser");

  x().RequestClose(window_);
  const std::optional<ExitStatus> status = program().WaitForExit(kSlowStartLimit);
  ASSERT_TRUE(status) << "still running after the close request";
  std::ostringstream report;
  report << std::ifstream(log).rdbuf();
  EXPECT_TRUE(status->exited && status->code == 0)
      << ToString(*status) << " (99: memcheck found errors)\n"
      << report.str();
  std::ifstream again(log);
  std::string ours;
  for (const std::string& record : PossiblyLostInOurCode(again)) ours += "\n" + record;
  EXPECT_EQ(ours, "") << "blocks of our own code possibly lost";
}

}  // namespace
}  // namespace e2e
