// Choosing the background colour through the real button and the real chooser: what each
// exchange with the user leaves on the surface, the refusal of red, and the custom colours the
// chooser offers and keeps.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "tests/widgets/surface_scan.h"
#include "tests/widgets/zorbel_fixture.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/color_dialog.h"
#include "toolkit/dialogs.h"
#include "toolkit/exceptions.h"
#include "toolkit/timer.h"

using namespace toolkit;
using automation::ChooserAnswer;

namespace {

constexpr char kRefusal[] =
    "You have set the background colour to red. You will not see the red text on it.";
// Linux shows the chooser's Title; the Windows chooser keeps the system's own caption.
#ifdef _WIN32
constexpr char kChooserCaption[] = "Color";
#else
constexpr char kChooserCaption[] = "Select Color";
#endif
constexpr TColor kSeaGreen = RGB(0x20, 0x90, 0x60);

// The program keeps its background colour in its unit, beyond the form: each test leaves white
// standing, as the next one expects to find it.
class ColourTest : public ZorbelTest {
 protected:
  void TearDown() override {
    if (zorbel_form != nullptr) {
      boxes_.emplace();
      boxes_->AnswerNextChooser(ChooserAnswer::Confirm(clWhite));
      ChooseColour();
    }
    ZorbelTest::TearDown();
  }

  void ChooseColour() { automation::PressButton(*Form().colour_button); }
};

// The refusal answered with OK.
struct MessageOk {};
using Step = std::variant<ChooserAnswer, MessageOk>;

struct Exchange {
  const char* name;
  std::vector<Step> steps;
  std::vector<TColor> preselected;  // by each chooser in turn
  TColor result;
  friend void PrintTo(const Exchange& c, std::ostream* out) { *out << c.name; }
};

class ExchangeTest : public ColourTest, public ::testing::WithParamInterface<Exchange> {
 protected:
  // Goes through the exchange with the user; then the whole client area, a greeting too, shows
  // the colour that stands, and GO draws on it.
  void ExchangeAndGo() {
    const Exchange& c = GetParam();
    size_t messages = 0;
    for (const Step& step : c.steps) {
      if (const auto* answer = std::get_if<ChooserAnswer>(&step)) {
        boxes_->AnswerNextChooser(*answer);
      } else {
        boxes_->AnswerNext("OK");
        ++messages;
      }
    }
    ChooseColour();

    std::vector<TColor> preselected;
    for (const automation::SeenChooser& chooser : boxes_->SeenChoosers()) {
      EXPECT_EQ(chooser.caption, kChooserCaption);
      EXPECT_TRUE(chooser.fields_shown) << "the chooser opened without its red, green and blue";
      EXPECT_TRUE(chooser.answered);
      preselected.push_back(chooser.preselected);
    }
    EXPECT_EQ(preselected, c.preselected);
    ASSERT_EQ(boxes_->Seen().size(), messages);
    for (const automation::SeenBox& box : boxes_->Seen()) {
      EXPECT_EQ(box.caption, Application->Title());
      EXPECT_EQ(box.text, kRefusal);
      EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
      EXPECT_EQ(box.pressed, "OK");
      EXPECT_FALSE(box.icon) << "the message shows an icon";
    }
    EXPECT_EQ(StrayPixel(Form(), c.result), "");

    Go();
    EXPECT_TRUE(RunsToTheGreetingOn(c.result)) << "not erased with the colour";
  }
};

class ExchangeBeforeGoTest : public ExchangeTest {};

TEST_P(ExchangeBeforeGoTest, ClearsWithTheColourThatStandsAndGoDrawsOnIt) {
  ExchangeAndGo();
}

INSTANTIATE_TEST_SUITE_P(
    Zorbel, ExchangeBeforeGoTest,
    ::testing::Values(
        Exchange{"PlainColour", {ChooserAnswer::Confirm(kSeaGreen)}, {clWhite}, kSeaGreen},
        Exchange{"RedRefusedUntilLessRed",
                 {ChooserAnswer::Confirm(clRed), MessageOk{}, ChooserAnswer::Cancel(), MessageOk{},
                  ChooserAnswer::Confirm(RGB(254, 0, 0))},
                 {clWhite, clRed, clRed},
                 RGB(254, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

class ExchangeAfterGreetingTest : public ExchangeTest {};

TEST_P(ExchangeAfterGreetingTest, ClearsTheGreetingWithTheColourThatStandsAndGoDrawsOnIt) {
  Go();
  ASSERT_TRUE(RunsToTheGreetingOn(clWhite));
  ExchangeAndGo();
}

INSTANTIATE_TEST_SUITE_P(
    Zorbel, ExchangeAfterGreetingTest,
    ::testing::Values(
        Exchange{"CancelAtFirstOpening", {ChooserAnswer::Cancel()}, {clWhite}, clWhite},
        Exchange{"TheColourThatStands", {ChooserAnswer::Confirm(clWhite)}, {clWhite}, clWhite},
        Exchange{"RedRefusedUntilATouchOfBlue",
                 {ChooserAnswer::Confirm(clRed), MessageOk{}, ChooserAnswer::Cancel(), MessageOk{},
                  ChooserAnswer::Confirm(RGB(255, 0, 1))},
                 {clWhite, clRed, clRed},
                 RGB(255, 0, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourTest, CustomColoursAreOfferedAndKeptInTheirStoredForm) {
  const TColor added = RGB(10, 20, 30);
  boxes_->AnswerNextChooser(ChooserAnswer::ConfirmAdded(added));
  ChooseColour();
  // Added, then thrown away with the rest of the choice.
  boxes_->AnswerNextChooser({RGB(1, 2, 3), true, false});
  ChooseColour();
  boxes_->AnswerNextChooser(ChooserAnswer::Cancel());
  ChooseColour();

  const auto& seen = boxes_->SeenChoosers();
  ASSERT_EQ(seen.size(), 3u);
  // Black, maroon, green, olive, navy, purple, teal, grey, silver, red, lime, yellow, blue,
  // fuchsia, aqua, white.
  std::array<TColor, 16> offered = {clBlack,  0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                    0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                    0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  EXPECT_EQ(seen[0].custom_colours, offered);
  offered[0] = added;
  EXPECT_EQ(seen[1].custom_colours, offered);
  EXPECT_EQ(seen[2].custom_colours, offered);

  const std::vector<std::string> stored = {
      "ColorA=1E140A", "ColorB=000080", "ColorC=008000", "ColorD=008080", "ColorE=800000",
      "ColorF=800080", "ColorG=808000", "ColorH=808080", "ColorI=C0C0C0", "ColorJ=0000FF",
      "ColorK=00FF00", "ColorL=00FFFF", "ColorM=FF0000", "ColorN=FF00FF", "ColorO=FFFF00",
      "ColorP=FFFFFF", "ColorQ=C0DCC0", "ColorR=F0CAA6", "ColorS=F0FBFF", "ColorT=A4A0A0"};
  EXPECT_EQ(Form().zorbel_colour_dialog->CustomColors(), stored);
}

TEST_F(ColourTest, RedChosenDuringARunLeavesATrailUntilAnotherColourStands) {
  constexpr int kTrail = 8;
  Go();
  ASSERT_TRUE(RunToTick(5));

  int shown_at = 0;  // the tick at which the refusal was first seen
  std::vector<int> no_trail;
  boxes_->AnswerNextChooser(ChooserAnswer::Confirm(clRed));
  boxes_->AnswerNext("OK", [&] {
    if (shown_at == 0) shown_at = ticks_;
    if (ticks_ < shown_at + kTrail + 1) return false;
    // While the message is open each tick writes the last Hello over in red, on the white the
    // brush still holds. A cell's left edge is out of reach of the cells after it.
    for (int n = shown_at; n < shown_at + kTrail; ++n) {
      const TRect cell = CellAt(Form(), 4 * n, 2 * n, "Hello");
      if (!Shows(Form(), {cell.Left, cell.Top, cell.Left + 4, cell.Bottom}, clRed)) {
        no_trail.push_back(n);
      }
    }
    return true;
  });
  boxes_->AnswerNextChooser(ChooserAnswer::Confirm(clGreen));
  ChooseColour();

  ASSERT_EQ(boxes_->Seen().size(), 1u);
  EXPECT_EQ(boxes_->Seen()[0].text, kRefusal);
  EXPECT_GT(shown_at, 0);
  EXPECT_EQ(no_trail, std::vector<int>{}) << "cells with no red Hello left on them";
  ASSERT_EQ(boxes_->SeenChoosers().size(), 2u);
  EXPECT_EQ(boxes_->SeenChoosers()[1].preselected, clRed);

  ASSERT_LT(ticks_, kLastTick) << "the run ended before green was chosen";
  EXPECT_EQ(StrayPixel(Form(), clGreen), "") << "the trail is not cleared";
  EXPECT_TRUE(RunsToTheGreetingOn(clGreen)) << "not erased with green";
}

}  // namespace

namespace {

// Once the program is ending every dialog would return at once, and the refusal of red would
// reopen the chooser for ever: the exchange is unwound instead, with nothing shown.
TEST_F(ColourTest, NoDialogOpensOnceTheProgramIsEnding) {
  Application->Terminate();
  EXPECT_THROW(Form().colour_buttonClick(nullptr), EAbort);
  EXPECT_THROW(ShowMessage("too late"), EAbort);
  EXPECT_TRUE(boxes_->SeenChoosers().empty());
  EXPECT_TRUE(boxes_->Seen().empty());
}

}  // namespace

#ifdef _WIN32
// Run with comdlg32.dll kept from loading (WINEDLLOVERRIDES=comdlg32=d, set by its ctest entry):
// the chooser's library is loaded on first use, and its failure to load is the error box naming
// it, after which the program goes on.
TEST_F(ZorbelTest, WithoutComdlg32TheChooserSaysWhichLibraryFailedAndTheProgramGoesOn) {
  boxes_->AnswerNext("OK");
  automation::PressButton(*Form().colour_button);
  ASSERT_EQ(boxes_->Seen().size(), 1u);
  EXPECT_NE(boxes_->Seen()[0].text.find("comdlg32.dll"), std::string::npos)
      << boxes_->Seen()[0].text;
  EXPECT_FALSE(Application->Terminated());
  Go();
  EXPECT_TRUE(RunsToTheGreetingOn(clWhite));
}
#endif
