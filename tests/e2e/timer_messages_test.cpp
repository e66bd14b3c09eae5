// Any program on the desktop can post WM_TIMER to the Windows build's message-only windows, with
// any id, and a killed timer may leave a WM_TIMER in the queue. Neither may reach anything in the
// program: it drops them, goes on as before and ends with status 0. Another program does the
// posting here (post_timer_message.exe, under Wine beside it); Wine's relay trace of SetTimer
// gives the id that the animation's timer had.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "scenario_support.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

class TimerMessagesWine : public E2eTest {
 protected:
  void SetUp() override {
    std::string missing = WineBuild().missing();
    if (!fs::is_regular_file(ZORBEL_E2E_POST_TIMER_MESSAGE)) {
      missing += "the test's own Windows program " ZORBEL_E2E_POST_TIMER_MESSAGE
                 " is missing: build the windows-release-tests preset first.";
    }
    ASSERT_EQ(missing, "") << "the Wine build cannot run here";
    char pattern[] = "/tmp/zorbel-relay-XXXXXX";
    ASSERT_NE(mkstemp(pattern), -1);
    trace_ = pattern;
    ASSERT_NO_FATAL_FAILURE(Launch({"Wine", [this] {
                                      return MakeWineProgram(
                                          ZORBEL_E2E_WINDOWS_PROGRAM, ZORBEL_E2E_WINEPREFIX, false,
                                          RelayTrace{"user32.SetTimer", trace_.string()});
                                    }}));
  }

  void TearDown() override {
    E2eTest::TearDown();
    if (!trace_.empty()) fs::remove(trace_);
  }

  // The ids the program has given SetTimer so far, in hexadecimal, in order.
  std::vector<std::string> TimerIds() const {
    static const std::regex call(R"(Call user32\.SetTimer\([0-9a-f]+,([0-9a-f]+),)");
    std::vector<std::string> ids;
    std::ifstream in(trace_);
    for (std::string line; std::getline(in, line);) {
      if (std::smatch found; std::regex_search(line, found, call)) ids.push_back(found[1]);
    }
    return ids;
  }

  // Another program of the same Wine prefix posts WM_TIMER with `id` to the program's
  // message-only windows.
  void PostTimerMessage(const std::string& id) {
    RunBesideUnderWine({ZORBEL_E2E_POST_TIMER_MESSAGE, id});
  }

  // GO runs the animation from the top left to the greeting, as on the first click.
  void ExpectARunToTheGreeting() {
    ClickOn(kGoButton);
    std::optional<Rect> ink;
    ASSERT_TRUE(WaitUntil(
        [&] {
          ink = RedInk(Client());
          return ink && ink->x < 150;
        },
        kStepLimit))
        << "GO started no run; red ink at " << Describe(ink);
    ExpectGreeting(WaitForGreeting());
  }

  fs::path trace_;
};

TEST_F(TimerMessagesWine, OfNoRunningTimerAreDropped) {
  ASSERT_NO_FATAL_FAILURE(ExpectARunToTheGreeting());
  const std::vector<std::string> started = TimerIds();
  ASSERT_FALSE(started.empty()) << "Wine's trace shows no SetTimer";
  struct Message {
    const char* what;
    std::string id;
  };
  const Message messages[] = {{"made-up id", "ffffffffffffffff"},
                              {"another made-up id", "1234567"},
                              {"the stopped animation timer's id", started.back()}};
  for (const Message& message : messages) {
    SCOPED_TRACE(testing::Message() << message.what << " " << message.id);
    ASSERT_NO_FATAL_FAILURE(PostTimerMessage(message.id));
    ASSERT_NO_FATAL_FAILURE(ExpectARunToTheGreeting());
  }
  CloseAndExpectStatusZero();
}

}  // namespace
}  // namespace e2e
