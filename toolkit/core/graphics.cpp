#include "toolkit/graphics.h"

#include <cmath>

namespace toolkit {

namespace {
// Rounded a * b / c, as the platform scales between points and pixels.
int MulDiv(int a, int b, int c) {
  return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}
}  // namespace

int TFont::Size() const {
  return -MulDiv(Height, 72, PixelsPerInch);
}

void TFont::SetSize(int points) {
  Height = -MulDiv(points, PixelsPerInch, 72);
}

}  // namespace toolkit
