// The colour chooser component: what it asks the chooser, the sixteen custom slots written back
// on confirm, nothing changed on cancel.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/unit/headless_fixture.h"
#include "toolkit/color_dialog.h"

using namespace toolkit;

namespace {

// Runs a form-owned colour dialog against scripted chooser answers. The constructor stores a
// title, a colour and custom colours with a gap, an unknown slot and a duplicate; the tests then
// check the request sent and what Execute stores back.
class ColorDialogTest : public HeadlessTest {
 protected:
  ColorDialogTest() : dialog_(Form().InsertComponent(std::make_unique<TColorDialog>(Form()))) {
    dialog_.SetTitle("Pick");
    dialog_.SetColor(clBlue);
    // C in use, Z beyond the sixteen slots, and a slot given twice: the later one counts.
    dialog_.SetCustomColors({"ColorC=00FF00", "ColorZ=123456", "ColorA=000001", "ColorA=000002"});
  }

  TColorDialog& dialog_;
};

TEST_F(ColorDialogTest, OffersTheColourAndTheStoredSlotsWithWhiteForTheRest) {
  // No answer is queued, so this is a cancel; the request is recorded all the same.
  dialog_.Execute();
  ASSERT_EQ(Seam().TheScript().chooser_requests.size(), 1u);
  const ColorDialogRequest& request = Seam().TheScript().chooser_requests[0];
  EXPECT_EQ(request.title, "Pick");
  EXPECT_EQ(request.color, clBlue);
  std::array<TColor, 16> expected;
  expected.fill(clWhite);
  // The letter gives the index, A being 0 and C being 2, and the later ColorA wins.
  expected[0] = 0x000002;
  expected[2] = 0x00FF00;
  EXPECT_EQ(request.custom_colors, expected);
}

TEST_F(ColorDialogTest, ConfirmWritesEverySlotBackInPlaceThenTheMissingOnes) {
  ColorDialogAnswer answer;
  answer.color = TColor{0x00ABCDEF};
  answer.custom_colors.fill(clWhite);
  answer.custom_colors[0] = 0x0000FF;
  answer.custom_colors[2] = 0x112233;
  Seam().TheScript().chooser_answers.push_back(answer);

  ASSERT_TRUE(dialog_.Execute());
  EXPECT_EQ(dialog_.Color(), TColor{0x00ABCDEF});
  // Existing lines keep their order: both ColorA lines get the new value, and ColorZ, which has no
  // slot, stays untouched.
  std::vector<std::string> expected = {"ColorC=112233", "ColorZ=123456", "ColorA=0000FF",
                                       "ColorA=0000FF"};
  // B and D to P are appended, 14 lines after the 4 stored ones.
  for (char slot = 'B'; slot <= 'P'; ++slot) {
    if (slot != 'C') expected.push_back(std::string("Color") + slot + "=FFFFFF");
  }
  EXPECT_EQ(dialog_.CustomColors(), expected);
}

TEST_F(ColorDialogTest, CancelLeavesColourAndSlotsAsTheyWere) {
  const std::vector<std::string> stored = dialog_.CustomColors();
  EXPECT_FALSE(dialog_.Execute());
  EXPECT_EQ(dialog_.Color(), clBlue);
  EXPECT_EQ(dialog_.CustomColors(), stored);
}

}  // namespace
