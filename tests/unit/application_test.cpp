// The application's rules on the headless widget set: each error a handler raises reaches the
// error box by itself, and no dialog opens or stays open once the program is ending.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "tests/unit/headless_fixture.h"
#include "toolkit/color_dialog.h"
#include "toolkit/dialogs.h"
#include "toolkit/exceptions.h"
#include "toolkit/published.h"

using namespace toolkit;

namespace {

// Tests the application, its timers and its dialogs through a scripted headless session. A test
// sets failures, answers or a hook in the session's Script, then sends an event with Click, Tick
// or Close and reads which boxes and chooser requests were recorded. Most tests take their session
// and form from HeadlessTest. The start-up and platform tests build a Session and Platform in
// their own bodies, because they check what happens before and around Initialize. Order matters
// throughout: the script has to be filled before the event that consumes it.
class Tmain_form : public TForm {
 public:
  // The static local is built on the first call and lives until the program exits, so the returned
  // reference stays valid.
  static const TFormClass& ClassInfo() {
    static const TFormClass info{"Tmain_form", {}, {}};
    return info;
  }
};

TEST_F(HeadlessTest, ClosingTheMainFormEndsTheApplicationAndAnotherFormDoesNot) {
  Tmain_form* main_form = nullptr;
  Application->CreateForm(main_form);
  ASSERT_NE(main_form, nullptr);
  // The seam finds windows by component name, so the form needs one before FormWindow and Close
  // can reach it.
  main_form->SetName("main_form");
  // On the headless platform Run returns while the program is still going, which lets the test
  // close the forms afterwards.
  Application->Run();
  ASSERT_TRUE(Seam().FormWindow("main_form").has_value());
  EXPECT_TRUE(Seam().FormWindow("main_form")->visible);

  ASSERT_TRUE(Seam().Close("form"));  // the fixture's, not the main form
  EXPECT_FALSE(Application->Terminated());
  ASSERT_TRUE(Seam().Close("main_form"));
  // Closing hides the window but the seam still knows it, so the optional can be dereferenced
  // here.
  EXPECT_FALSE(Seam().FormWindow("main_form")->visible);
  EXPECT_TRUE(Application->Terminated());
}

// A main form that cannot be made: its constructor raises what is not a std::exception.
class Tunmade_form : public TForm {
 public:
  // An int matches no catch clause for std::exception, so this error has no text of its own to
  // show.
  Tunmade_form() { throw 42; }
  static const TFormClass& ClassInfo() {
    static const TFormClass info{"Tunmade_form", {}, {}};
    return info;
  }
};

// One failing start-up. arrange fills the script before the platform exists, and create_form runs
// between Initialize and Run.
struct StartUpCase {
  const char* name;
  std::function<void(test_seam::Script&)> arrange;
  std::function<void()> create_form;
  const char* shown;  // the one box's text
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
  // bytes of the struct.
  friend void PrintTo(const StartUpCase& c, std::ostream* out) { *out << c.name; }
};

// Not built on HeadlessTest, since the script has to be arranged before Initialize runs.
class StartUpTest : public ::testing::TestWithParam<StartUpCase> {};

// The program's start-up sequence, as its main() runs it: whatever fails is shown once, no
// error leaves the sequence, and the program ends with exit code 1.
TEST_P(StartUpTest, AFailureIsShownOnceAndEndsWithExitCodeOne) {
  // Declared before the platform, so it is destroyed after it and the device outlives its user.
  test_seam::Session session;
  GetParam().arrange(session.TheScript());
  Platform platform(session.Device());
  Application->Initialize();
  GetParam().create_form();
  // Run is called even after a failed start, as a main() without checks would do, and it must
  // return without adding a second box.
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(Application->ExitCode(), 1);
  const auto& boxes = session.TheScript().boxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, GetParam().shown);
  EXPECT_TRUE(boxes[0].error);
  // An error at start-up offers no choice to end the program, unlike a handler's error, whose box
  // has can_end set.
  EXPECT_FALSE(boxes[0].can_end);
}

INSTANTIATE_TEST_SUITE_P(Application, StartUpTest,
                         ::testing::Values(StartUpCase{"PlatformFails",
                                                       [](test_seam::Script& script) {
                                                         script.initialize_error =
                                                             "cannot open display ':99'";
                                                       },
                                                       [] {
                                                         Tmain_form* form = nullptr;
                                                         Application->CreateForm(form);
                                                         // A failed CreateForm leaves the caller's pointer
                                                         // null and throws nothing, so code after it must not
                                                         // assume a form.
                                                         EXPECT_EQ(form, nullptr);
                                                       },
                                                       "cannot open display ':99'"},
                                           StartUpCase{"MainFormRaisesANonStandardError",
                                                       [](test_seam::Script&) {},
                                                       [] {
                                                         Tunmade_form* form = nullptr;
                                                         Application->CreateForm(form);
                                                         EXPECT_EQ(form, nullptr);
                                                       },
                                                       "Unknown error"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RaiseCase {
  const char* name;
  std::function<void()> raise;
  const char* shown;  // the error box's text
  friend void PrintTo(const RaiseCase& c, std::ostream* out) { *out << c.name; }
};

// HeadlessTest is already a GoogleTest fixture, so WithParamInterface adds just the parameter;
// TestWithParam would bring in a second Test base.
class HandlerErrorTest : public HeadlessTest, public ::testing::WithParamInterface<RaiseCase> {};

TEST_P(HandlerErrorTest, ReachesTheErrorBoxUnderTheTitleAndTheLoopGoesOn) {
  int clicks = 0;
  AddButton("button", [&](TObject*) {
    // Counted before the raise, so a click whose handler throws still counts.
    ++clicks;
    GetParam().raise();
  });
  ASSERT_TRUE(Seam().Click("button"));
  // The second click shows that the first error did not stop delivery. Click returns true both
  // times although the handler threw.
  ASSERT_TRUE(Seam().Click("button"));
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text, GetParam().shown);
  EXPECT_EQ(Boxes()[0].caption, Application->Title());
  EXPECT_TRUE(Boxes()[0].error);
  EXPECT_TRUE(Boxes()[0].can_end);
  EXPECT_FALSE(Application->Terminated());
}

INSTANTIATE_TEST_SUITE_P(
    Application, HandlerErrorTest,
    ::testing::Values(RaiseCase{"StandardError", [] { throw std::runtime_error("it broke"); },
                                "it broke"},
                      RaiseCase{"LayerError", [] { throw EOutOfResources("No timers available"); },
                                "No timers available"},
                      RaiseCase{"NotAnException", [] { throw 42; }, "Unknown error"}),
    [](const auto& info) { return std::string(info.param.name); });

// EAbort is the silent exception: it leaves the handler at once, and the application swallows it
// where another error would open a box.
TEST_F(HeadlessTest, AnAbortUnwindsTheHandlerWithNoBox) {
  int clicks = 0;
  AddButton("button", [&](TObject*) {
    ++clicks;
    throw EAbort("unwound");
  });
  ASSERT_TRUE(Seam().Click("button"));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(HeadlessTest, EachErrorGetsItsOwnBoxUntilTheUserEndsTheProgram) {
  int ticks = 0;
  AddTimer("timer", [&](TObject*) { throw std::runtime_error("tick " + std::to_string(++ticks)); });
  // The choices are used in order, one for each error box: tick 1 goes on and tick 2 ends the
  // program.
  Seam().TheScript().error_choices = {ErrorChoice::GoOn, ErrorChoice::EndProgram};
  // The result of Tick is not asserted, because the third tick comes after the end and is not
  // delivered, leaving ticks at 2.
  for (int i = 0; i < 3; ++i) Seam().Tick("timer");
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text, "tick 1");
  EXPECT_EQ(Boxes()[1].text, "tick 2");
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(ticks, 2) << "a tick was delivered after the end";
}

TEST_F(HeadlessTest, ErrorsRaisedWhileTheErrorBoxIsOpenOpenNoOtherBox) {
  int ticks = 0;
  AddTimer("timer", [&](TObject*) { throw std::runtime_error("tick " + std::to_string(++ticks)); });
  // The timer goes on ticking behind the first box, and fails each time.
  bool inside = false;
  // This hook runs while the box for tick 1 is open. Its three ticks raise errors 2, 3 and 4,
  // which get no box, so ticks is 4 with one box recorded.
  Seam().TheScript().while_modal = [&] {
    // If a nested tick did open a box, the hook would run again inside itself; the flag stops that
    // recursion, so the test fails on the box count instead of never ending.
    if (std::exchange(inside, true)) return;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Seam().Tick("timer"));
    inside = false;
  };
  ASSERT_TRUE(Seam().Tick("timer"));
  EXPECT_EQ(ticks, 4) << "the timer stopped behind the box";
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "tick 1");

  // Once the user went on, the next failure gets a box of its own.
  Seam().TheScript().while_modal = {};
  ASSERT_TRUE(Seam().Tick("timer"));
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].text, "tick 5");
}

// Ends the program before the dialog is asked for, so nothing may open.
void EndNow(test_seam::Script&) {
  Application->Terminate();
}
// Ends the program from inside the open dialog, so one dialog is recorded before the abort.
void EndWhileOpen(test_seam::Script& script) {
  script.while_modal = [] { Application->Terminate(); };
}
// The result is dropped because the cases look for an exception, not an answer.
void Choose(TColorDialog& dialog) {
  dialog.Execute();
}
void Message(TColorDialog&) {
  ShowMessage("hello");
}

// Pairs a moment of ending with a dialog to open, and gives how many choosers and boxes must have
// been recorded by then.
struct AbortCase {
  const char* name;
  void (*end)(test_seam::Script& script);
  void (*open)(TColorDialog& dialog);
  std::size_t choosers;  // opened
  std::size_t boxes;     // opened
  friend void PrintTo(const AbortCase& c, std::ostream* out) { *out << c.name; }
};

class DialogAbortTest : public HeadlessTest, public ::testing::WithParamInterface<AbortCase> {};

TEST_P(DialogAbortTest, RaisesAbortOnceTheProgramIsEnding) {
  auto& dialog = Form().InsertComponent(std::make_unique<TColorDialog>(Form()));
  // A queued answer makes the chooser confirm, so the EAbort comes from the program's ending and
  // not from a cancel.
  Seam().TheScript().chooser_answers.push_back(ColorDialogAnswer{});
  GetParam().end(Seam().TheScript());
  EXPECT_THROW(GetParam().open(dialog), EAbort);
  EXPECT_EQ(Seam().TheScript().chooser_requests.size(), GetParam().choosers);
  EXPECT_EQ(Boxes().size(), GetParam().boxes);
}

// After the end both counts are 0. During it, the dialog already open counts once: a chooser in
// the first column, a message box in the second.
INSTANTIATE_TEST_SUITE_P(
    Application, DialogAbortTest,
    ::testing::Values(AbortCase{"ChooserAfterTheEnd", EndNow, Choose, 0, 0},
                      AbortCase{"ChooserDuringTheEnd", EndWhileOpen, Choose, 1, 0},
                      AbortCase{"MessageAfterTheEnd", EndNow, Message, 0, 0},
                      AbortCase{"MessageDuringTheEnd", EndWhileOpen, Message, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessTest, AHandlerThatAsksUntilAnsweredEndsWithTheProgram) {
  auto& dialog = Form().InsertComponent(std::make_unique<TColorDialog>(Form()));
  int asked = 0;
  AddButton("ask", [&](TObject*) {
    while (!dialog.Execute()) ShowMessage("Please choose a colour.");
  });
  // Every chooser is cancelled; the program ends while the third message is open.
  Seam().TheScript().while_modal = [&] {
    // The hook runs for choosers and messages alike. Each round opens one of both, so the sixth
    // call falls in the third message, whose EAbort then breaks the endless loop.
    if (++asked == 6) Application->Terminate();
  };
  ASSERT_TRUE(Seam().Click("ask"));
  EXPECT_EQ(asked, 6);
  EXPECT_EQ(Boxes().size(), 3u);
  EXPECT_TRUE(std::none_of(Boxes().begin(), Boxes().end(), [](auto& b) { return b.error; }));
}

// The widget set's drivers are made by the application's driver, on its platform: what one
// platform's forms and timers did is not seen on the next, and a form needs a platform.
TEST(Platform, EachIsItsOwnAndAFormNeedsOne) {
  // Kept outside the inner block so that it can still be asked about form g after its platform is
  // gone.
  test_seam::Session first;
  {
    Platform platform(first.Device());
    Application->Initialize();
    TForm form;
    form.SetName("f");
    auto timer = std::make_unique<TTimer>(form);
    // Names the timer created last, so it has to follow the timer's construction directly.
    first.NameLastTimer("t");
    timer->SetOnTimer([](TObject*) {});
    EXPECT_TRUE(first.Tick("t"));
    test_seam::Session second;
    EXPECT_FALSE(second.Tick("t")) << "a timer of one platform ticked on another";
  }
  // The first platform ended with the block above and the next is not yet made, so a form has
  // nowhere to be created.
  EXPECT_THROW(TForm(), EInvalidOperation);
  test_seam::Session second;
  Platform platform(second.Device());
  Application->Initialize();
  TForm form;
  form.SetName("g");
  EXPECT_TRUE(first.WidgetSettings("g").empty()) << "a form reached the platform before";
  EXPECT_FALSE(second.WidgetSettings("g").empty());
}

}  // namespace

// A platform dialog that fails raises the layer's error with the platform's reason, so a handler
// that asks until it gets an answer, as the program's colour refusal does, ends instead of
// reading the failure as a cancel and asking again for ever.
struct DialogFailureCase {
  const char* name;
  // Sets the failure just before the click.
  std::function<void(test_seam::Script&)> fail;
  const char* shown;
  friend void PrintTo(const DialogFailureCase& c, std::ostream* out) { *out << c.name; }
};

class DialogFailureTest : public HeadlessTest,
                          public ::testing::WithParamInterface<DialogFailureCase> {};

TEST_P(DialogFailureTest, EndsTheAskingHandlerInTheErrorBox) {
  auto& dialog = Form().InsertComponent(std::make_unique<TColorDialog>(Form()));
  int asked = 0;
  AddButton("choose", [&](TObject*) {
    TColor colour = clRed;
    do {
      // Turns an endless loop into a failed test: were the failure read as a cancel, the fourth
      // round would raise a different text and asked would be 4, not 1.
      if (++asked > 3) throw std::runtime_error("asked again and again");
      if (dialog.Execute()) colour = dialog.Color();
      if (colour == clRed) ShowMessage("red is refused");
    } while (colour == clRed);
  });
  GetParam().fail(Seam().TheScript());
  ASSERT_TRUE(Seam().Click("choose"));
  EXPECT_EQ(asked, 1);
  ASSERT_FALSE(Boxes().empty());
  // The last box is checked rather than the number of boxes, so this holds whether or not the
  // failed message box was recorded too.
  EXPECT_EQ(Boxes().back().text, GetParam().shown);
  EXPECT_TRUE(Boxes().back().error);
  EXPECT_FALSE(Application->Terminated());
}

// The chooser case fails inside Execute. In the message case no answer is queued, so the chooser
// is cancelled, the colour stays red and ShowMessage fails. Both leave the loop in round one.
INSTANTIATE_TEST_SUITE_P(
    Application, DialogFailureTest,
    ::testing::Values(
        DialogFailureCase{"Chooser",
                          [](test_seam::Script& s) { s.chooser_failure = "CDERR_INITIALIZATION"; },
                          "The colour chooser could not be opened: CDERR_INITIALIZATION"},
        DialogFailureCase{"MessageBox",
                          [](test_seam::Script& s) { s.message_failure = "error 1400"; },
                          "The message box could not be shown: error 1400"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessTest, AnErrorBoxThatCannotShowTellsStandardErrorAndTheProgramGoesOn) {
  int clicks = 0;
  AddButton("button", [&](TObject*) {
    ++clicks;
    throw std::runtime_error("it broke");
  });
  // With no box to show, the text has to go to standard error, and the missing answer counts as
  // going on.
  Seam().TheScript().error_box_fails = true;
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(Seam().Click("button"));
  ASSERT_TRUE(Seam().Click("button"));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(Application->Terminated()) << "a box that showed nothing ended the program";
  const std::string line = Application->Title() + ": it broke\n";
  // Exact equality: one line for each click, title first, and nothing else written.
  EXPECT_EQ(said, line + line);
}
