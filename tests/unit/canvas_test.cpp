// The canvas passes its brush and font on with each drawing call: the brush colour fills, and a
// solid brush fills the text cell where a clear one leaves it.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/unit/headless_fixture.h"
#include "toolkit/canvas.h"

using namespace toolkit;

namespace {

struct DrawCase {
  const char* name;
  std::function<void(TCanvas&)> draw;
  std::string asked;  // of the canvas driver, as the headless form records it
  friend void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }
};

class CanvasTest : public HeadlessTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(CanvasTest, PassesTheBrushAndFontOn) {
  TCanvas& canvas = *Form().Canvas();
  canvas.Brush.Color = clWhite;
  canvas.Font.Color = clRed;
  GetParam().draw(canvas);
  EXPECT_EQ(Seam().Drawing("form"), std::vector<std::string>{GetParam().asked});
}

INSTANTIATE_TEST_SUITE_P(Canvas, CanvasTest,
                         ::testing::Values(DrawCase{"FillRectInTheBrushColour",
                                                    [](TCanvas& c) {
                                                      c.Brush.Color = clBlue;
                                                      c.FillRect({1, 2, 30, 40});
                                                    },
                                                    "FillRect 1,2,30,40 FF0000"},
                                           DrawCase{"SolidBrushFillsTheTextCell",
                                                    [](TCanvas& c) { c.TextOut(4, 2, "Hello"); },
                                                    "TextOut 4,2 'Hello' 0000FF on FFFFFF"},
                                           DrawCase{"ClearBrushLeavesTheTextCell",
                                                    [](TCanvas& c) {
                                                      c.Brush.Style = bsClear;
                                                      c.TextOut(4, 2, "Hello");
                                                    },
                                                    "TextOut 4,2 'Hello' 0000FF"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
