// What the program draws, read back from the form's surface: the background before GO, the
// "Hello" that the real timer moves tick by tick, the closing greeting, and the font it uses.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/widgets/surface_scan.h"
#include "tests/widgets/zorbel_fixture.h"
#include "toolkit/button.h"
#include "toolkit/canvas.h"
#include "toolkit/timer.h"

using namespace toolkit;

namespace {

TRect Around(const TRect& r) {
  constexpr int kMargin = 8;
  return {r.Left - kMargin, r.Top - kMargin, r.Right + kMargin, r.Bottom + kMargin};
}

}  // namespace

// The buttons' captions as their native widgets show them, held against the texts themselves, not
// against what the stored description says: a slip in the description shows here.
TEST_F(ZorbelTest, TheButtonsShowTheirCaptionsLetterForLetter) {
  EXPECT_EQ(automation::ShownCaption(*Form().go_button), "GO");
  EXPECT_EQ(automation::ShownCaption(*Form().colour_button), "choose background colour");
}

TEST_F(ZorbelTest, BeforeGoTheSurfaceShowsTheStandardWindowColour) {
  const TColor standard = automation::StandardWindowColour();
  EXPECT_NE(standard, clWhite);
  EXPECT_EQ(StrayPixel(Form(), standard), "");
}

TEST_F(ZorbelTest, EachTickMovesHelloAndTheLastTickGreets) {
  std::vector<std::string> problems;
  after_tick_ = [&](int tick) {
    if (tick >= kLastTick) return;
    const TRect cell = CellAt(Form(), 4 * tick, 2 * tick, "Hello");
    if (!Shows(Form(), cell, clRed)) {
      problems.push_back("tick " + std::to_string(tick) + ": no red Hello at its cell");
    }
    // The previous Hello is erased and nothing is drawn beside the cell. Farther away the
    // final scan looks.
    const TRect previous = CellAt(Form(), 4 * (tick - 1), 2 * (tick - 1), "Hello");
    if (std::string stray = StrayPixel(Form(), clWhite, cell, Around(Union(previous, cell)));
        !stray.empty()) {
      problems.push_back("tick " + std::to_string(tick) + ": " + stray);
    }
  };
  Go();
  EXPECT_TRUE(RunsToTheGreetingOn(clWhite));
  EXPECT_TRUE(problems.empty()) << problems.size() << " faults, the first: "
                                << (problems.empty() ? "" : problems.front());
  EXPECT_FALSE(Form().zorbel_timer->Enabled());

  // The timer stays stopped.
  ASSERT_TRUE(RunHeartbeats(5));
  EXPECT_EQ(ticks_, kLastTick);
}

TEST_F(ZorbelTest, GoSetsABold21PixelFontThatTheDrawingShows) {
  std::optional<TRect> red;
  after_tick_ = [&](int tick) {
    if (tick == 1) red = RedBounds(Form());
  };
  Go();
  TFont& font = Form().Canvas()->Font;
  EXPECT_EQ(font.Size(), 16);
  EXPECT_EQ(font.Height, -21);
  EXPECT_EQ(font.Style, TFontStyles{fsBold});

  const TSize bold = Form().Canvas()->TextExtent("Hello");
  font.Style = {};
  const TSize regular = Form().Canvas()->TextExtent("Hello");
  font.Style = {fsBold};
  EXPECT_GT(bold.cx, regular.cx);

  // The extent is the cell that opaque text fills, which is what erasing relies on.
  Form().Canvas()->Brush.Color = clBlue;
  Form().Canvas()->TextOut(300, 150, "Hello");
  Form().Canvas()->Brush.Color = clWhite;
  EXPECT_EQ(BoundsOf(Form(), clBlue), (TRect{300, 150, 300 + bold.cx, 150 + bold.cy}));

  ASSERT_TRUE(RunToTick(1));
  ASSERT_TRUE(red.has_value());
  const TRect cell = CellAt(Form(), 4, 2, "Hello");
  EXPECT_GE(red->Left, cell.Left);
  EXPECT_GE(red->Top, cell.Top);
  EXPECT_LE(red->Right, cell.Right);
  EXPECT_LE(red->Bottom, cell.Bottom);
  // "Hello" has no descender: its ink spans most of the 21-pixel character height.
  EXPECT_GE(red->Height(), 21 * 2 / 3);
  EXPECT_LE(red->Height(), 21);
  EXPECT_GE(red->Height(), cell.Height() / 2);
  EXPECT_GT(red->Width(), cell.Width() * 3 / 4);
}
