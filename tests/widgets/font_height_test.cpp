// What a font's height means on the real widget set, measured by the cell the canvas gives its
// text: a negative height is the character height, a positive one the cell height with the
// internal leading, and zero the widget set's default height. Each widget set runs it.
#include <gtest/gtest.h>

#include <memory>

#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/form.h"

using namespace toolkit;

namespace {

class FontHeightTest : public ::testing::Test {
 protected:
  FontHeightTest() {
    Application->Initialize();
    form_ = std::make_unique<TForm>();
  }

  TSize Extent(int height) {
    TCanvas& canvas = *form_->Canvas();
    canvas.Font.Height = height;
    return canvas.TextExtent("Hg");
  }

  Platform platform_;
  std::unique_ptr<TForm> form_;
};

TEST_F(FontHeightTest, EachSignMeasuresItsOwnHeight) {
  for (const int height : {12, 20, 33}) {
    SCOPED_TRACE(height);
    // A positive height is the cell of the largest font that fits it; sizes come in steps, and
    // a step may pass over a height by a pixel.
    const int cell = Extent(height).cy;
    EXPECT_LE(cell, height);
    EXPECT_GE(cell, height - 1);
    // The cell of a character height holds the internal leading besides.
    const TSize by_character = Extent(-height);
    EXPECT_GT(by_character.cy, height);
    EXPECT_LT(by_character.cy, 2 * height);
    // A cell that a font has is met exactly.
    EXPECT_EQ(Extent(by_character.cy).cy, by_character.cy);
  }
}

TEST_F(FontHeightTest, ZeroIsTheDefaultHeight) {
  const TSize by_default = Extent(0);
  // A text size a user reads, neither a speck nor a heading.
  EXPECT_GE(by_default.cy, 10);
  EXPECT_LE(by_default.cy, 24);
  EXPECT_GT(by_default.cx, 0);
}

}  // namespace
