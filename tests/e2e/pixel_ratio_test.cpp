// The Linux build at device pixel ratios 1 and 2 (QT_SCALE_FACTOR, as on a high-density
// screen): the window and the greeting keep their places in logical pixels, and the drawing is
// made at the screen's resolution rather than scaled up from a 1x picture.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scenario_support.h"

namespace e2e {
namespace {

Rect Scaled(const Rect& r, int ratio) {
  return {r.x * ratio, r.y * ratio, r.width * ratio, r.height * ratio};
}

// Of the 2x2 blocks on even pixels that hold red ink, those holding more than one colour. A 1x
// picture scaled up by two has none.
struct BlockCount {
  int inked = 0;
  int mixed = 0;
};
BlockCount CountBlocks(const Image& image, const Rect& area) {
  BlockCount count;
  for (int y = area.y & ~1; y + 1 < area.y + area.height; y += 2) {
    for (int x = area.x & ~1; x + 1 < area.x + area.width; x += 2) {
      const Rgb block[] = {image.At(x, y), image.At(x + 1, y), image.At(x, y + 1),
                           image.At(x + 1, y + 1)};
      bool red = false, mixed = false;
      for (const Rgb& p : block) {
        red = red || IsRed(p);
        mixed = mixed || p != block[0];
      }
      if (!red) continue;
      ++count.inked;
      if (mixed) ++count.mixed;
    }
  }
  return count;
}

class PixelRatio : public E2eTest, public testing::WithParamInterface<int> {};

TEST_P(PixelRatio, GreetingInPlaceDrawnAtTheScreensResolution) {
  const int ratio = GetParam();
  ASSERT_NO_FATAL_FAILURE(Launch(
      {"Native",
       [ratio] {
         return MakeNativeProgram(ZORBEL_E2E_PROGRAM, {{"QT_SCALE_FACTOR", std::to_string(ratio)}});
       }},
      1280 * ratio, 1024 * ratio));
  EXPECT_EQ(client_.width, 553 * ratio);
  EXPECT_EQ(client_.height, 403 * ratio);

  const Rect go = Scaled(kGoButton, ratio);
  x().Click(client_.x + go.x + go.width / 2, client_.y + go.y + go.height / 2);
  std::optional<Rect> ink;
  const Rect buttons[] = {go, Scaled(kColourButton, ratio)};
  const auto red_ink = [&](const Image& client) {
    return Bounds(client, {0, 0, client.Width(), client.Height()}, IsRed, {buttons[0], buttons[1]});
  };
  ASSERT_TRUE(WaitUntil([&] { return ShowsGreeting(Client(), ratio); }, kStepLimit))
      << "no greeting; red ink at " << Describe(red_ink(Client()));
  const Image client = WaitForStillPicture();
  if (ratio == 1) {
    ExpectGreeting(client);
    return;
  }

  // The same places as at ratio 1, in device pixels.
  ink = red_ink(client);
  ASSERT_TRUE(ink);
  EXPECT_GE(ink->x, 200 * ratio) << ToString(*ink);
  EXPECT_LE(ink->x, 204 * ratio) << ToString(*ink);
  EXPECT_GE(ink->y, 100 * ratio) << ToString(*ink);
  EXPECT_LE(ink->y, 108 * ratio) << ToString(*ink);
  EXPECT_GE(ink->height, 14 * ratio) << ToString(*ink);
  EXPECT_LE(ink->height, 21 * ratio) << ToString(*ink);
  EXPECT_EQ(CountOutside(client, {buttons[0], buttons[1], Scaled(kGreetingArea, ratio)},
                         [](Rgb p) { return p != kWhite; }),
            0)
      << "the client area outside the greeting and the buttons is not all white";

  // Sharp text has smoothed edges one device pixel wide, which split many blocks.
  const BlockCount blocks = CountBlocks(client, *ink);
  EXPECT_GT(blocks.mixed * 5, blocks.inked)
      << blocks.mixed << " of " << blocks.inked << " inked 2x2 blocks hold more than one colour";
}

INSTANTIATE_TEST_SUITE_P(Native, PixelRatio, testing::Values(1, 2),
                         [](const auto& info) { return "Ratio" + std::to_string(info.param); });

}  // namespace
}  // namespace e2e
