// The application's rules on the headless widget set: each error a handler raises reaches the
// error box by itself, and no dialog opens or stays open once the program is ending.
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "tests/unit/headless_fixture.h"
#include "toolkit/color_dialog.h"
#include "toolkit/dialogs.h"
#include "toolkit/exceptions.h"

using namespace toolkit;

namespace {

struct RaiseCase {
  const char* name;
  std::function<void()> raise;
  std::optional<std::string> shown;  // the error box's text, if one is shown
  friend void PrintTo(const RaiseCase& c, std::ostream* out) { *out << c.name; }
};

class HandlerErrorTest : public HeadlessTest, public ::testing::WithParamInterface<RaiseCase> {};

TEST_P(HandlerErrorTest, ReachesTheErrorBoxUnderTheTitleAndTheLoopGoesOn) {
  int clicks = 0;
  AddButton("button", [&](TObject*) {
    ++clicks;
    GetParam().raise();
  });
  ASSERT_TRUE(headless::Click("button"));
  ASSERT_TRUE(headless::Click("button"));
  EXPECT_EQ(clicks, 2);
  if (GetParam().shown) {
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, *GetParam().shown);
    EXPECT_EQ(Boxes()[0].caption, Application->Title());
    EXPECT_TRUE(Boxes()[0].error);
    EXPECT_TRUE(Boxes()[0].can_end);
  } else {
    EXPECT_TRUE(Boxes().empty());
  }
  EXPECT_FALSE(Application->Terminated());
}

INSTANTIATE_TEST_SUITE_P(
    Application, HandlerErrorTest,
    ::testing::Values(RaiseCase{"StandardError", [] { throw std::runtime_error("it broke"); },
                                "it broke"},
                      RaiseCase{"LayerError", [] { throw EOutOfResources("No timers available"); },
                                "No timers available"},
                      RaiseCase{"Abort", [] { throw EAbort("unwound"); }, std::nullopt},
                      RaiseCase{"NotAnException", [] { throw 42; }, "Unknown error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessTest, EachErrorGetsItsOwnBoxUntilTheUserEndsTheProgram) {
  int ticks = 0;
  AddTimer("timer", [&](TObject*) { throw std::runtime_error("tick " + std::to_string(++ticks)); });
  headless::TheScript().error_choices = {ErrorChoice::GoOn, ErrorChoice::EndProgram};
  for (int i = 0; i < 3; ++i) headless::Tick("timer");
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text, "tick 1");
  EXPECT_EQ(Boxes()[1].text, "tick 2");
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(ticks, 2) << "a tick was delivered after the end";
}

struct AbortCase {
  const char* name;
  bool chooser;          // else a message
  bool ends_while_open;  // else the program has ended before
  friend void PrintTo(const AbortCase& c, std::ostream* out) { *out << c.name; }
};

class DialogAbortTest : public HeadlessTest, public ::testing::WithParamInterface<AbortCase> {};

TEST_P(DialogAbortTest, RaisesAbortOnceTheProgramIsEnding) {
  auto& dialog = Form().InsertComponent(std::make_unique<TColorDialog>(Form()));
  headless::TheScript().chooser_answers.push_back(ColorDialogAnswer{});
  if (GetParam().ends_while_open) {
    headless::TheScript().while_modal = [] { Application->Terminate(); };
  } else {
    Application->Terminate();
  }
  if (GetParam().chooser) {
    EXPECT_THROW(dialog.Execute(), EAbort);
  } else {
    EXPECT_THROW(ShowMessage("hello"), EAbort);
  }
  const std::size_t opened = GetParam().ends_while_open ? 1 : 0;
  EXPECT_EQ(headless::TheScript().chooser_requests.size(), GetParam().chooser ? opened : 0);
  EXPECT_EQ(Boxes().size(), GetParam().chooser ? 0 : opened);
}

INSTANTIATE_TEST_SUITE_P(Application, DialogAbortTest,
                         ::testing::Values(AbortCase{"ChooserAfterTheEnd", true, false},
                                           AbortCase{"ChooserDuringTheEnd", true, true},
                                           AbortCase{"MessageAfterTheEnd", false, false},
                                           AbortCase{"MessageDuringTheEnd", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessTest, AHandlerThatAsksUntilAnsweredEndsWithTheProgram) {
  auto& dialog = Form().InsertComponent(std::make_unique<TColorDialog>(Form()));
  int asked = 0;
  AddButton("ask", [&](TObject*) {
    while (!dialog.Execute()) ShowMessage("Please choose a colour.");
  });
  // Every chooser is cancelled; the program ends while the third message is open.
  headless::TheScript().while_modal = [&] {
    if (++asked == 6) Application->Terminate();
  };
  ASSERT_TRUE(headless::Click("ask"));
  EXPECT_EQ(asked, 6);
  EXPECT_EQ(Boxes().size(), 3u);
  EXPECT_TRUE(std::none_of(Boxes().begin(), Boxes().end(), [](auto& b) { return b.error; }));
}

}  // namespace
