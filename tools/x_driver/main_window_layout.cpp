// The window's looks behind main_window_layout.h.
#include "main_window_layout.h"

#include <algorithm>
#include <optional>

#include "pixel_measures.h"

namespace e2e {

bool ShowsPaintedWindow(XDriver& x, const Rect& client, Rgb face) {
  // A client area that ends left of GO's right edge cannot show the button whole, so the answer is
  // no before anything is captured.
  if (client.width < kGoButton.x + kGoButton.width) return false;
  if (x.Capture({client.x + 2, client.y + 2, 1, 1}).At(0, 0) != face) return false;
  // The caption, inside the button's edges, which may be dark themselves.
  constexpr int kEdge = 8;
  const Image go = x.Capture({client.x + kGoButton.x + kEdge, client.y + kGoButton.y + kEdge,
                              kGoButton.width - 2 * kEdge, kGoButton.height - 2 * kEdge});
  for (int py = 0; py < go.Height(); ++py)
    for (int px = 0; px < go.Width(); ++px)
      if (IsDark(go.At(px, py))) return true;
  return false;
}

bool ShowsGreeting(const Image& client, int scale) {
  const Rect& cell = kGreetingArea;
  const int left = cell.x * scale, top = cell.y * scale;
  // Bounds reads every pixel of the area it is given, so the cell is cut to the picture: at scale
  // 1, a picture 400 wide leaves 200 of the cell's 300 columns.
  const Rect area{left, top, std::min(cell.width * scale, client.Width() - left),
                  std::min(cell.height * scale, client.Height() - top)};
  if (area.width <= 0 || area.height <= 0) return false;
  const std::optional<Rect> ink = Bounds(client, area, IsRed);
  // The sum is one past the last red column. At scale 2 the cell starts at 400 and the ink must
  // reach 600.
  return ink && ink->x + ink->width >= 300 * scale;
}

}  // namespace e2e
