// Any program on the desktop can post WM_TIMER to the Windows build's message-only windows, with
// any id, and a killed timer may leave a WM_TIMER in the queue. Neither may reach anything in the
// program: it drops them, goes on as before and ends with status 0. Another program does the
// posting here (post_timer_message.exe, under Wine beside it); Wine's relay trace of SetTimer
// gives the id that the animation's timer had.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "relay_trace.h"

namespace e2e {
namespace {

class TimerMessagesWine : public RelayTraceWine {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(LaunchTraced("user32.SetTimer", {ZORBEL_E2E_POST_TIMER_MESSAGE}));
  }

  // The ids the program has given SetTimer so far, in hexadecimal, in order.
  std::vector<std::string> TimerIds() const {
    static const std::regex call(R"(Call user32\.SetTimer\([0-9a-f]+,([0-9a-f]+),)");
    std::vector<std::string> ids;
    for (const std::vector<std::string>& groups : TracedCalls(call)) ids.push_back(groups[0]);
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
