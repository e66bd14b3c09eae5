// Measures of captured pixels: which colours a pixel is, and where the matching ones lie.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "x_driver.h"

namespace e2e {

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};

bool IsRed(Rgb p);
bool IsDark(Rgb p);
// A colour between `a` and `b`, as the smoothed edge of text in `a` drawn on `b` is: mixed
// straight from the stored values, or in linear light as a gamma-correcting rasteriser does.
bool IsBlend(Rgb p, Rgb a, Rgb b);

// The smallest rectangle inside `area`, outside `skip`, holding every pixel that matches.
template <class Match>
std::optional<Rect> Bounds(const Image& image, const Rect& area, Match match,
                           std::initializer_list<Rect> skip = {}) {
  int left = area.x + area.width, top = area.y + area.height, right = -1, bottom = -1;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      bool skipped = false;
      for (const Rect& r : skip) skipped = skipped || r.Contains(x, y);
      if (skipped || !match(image.At(x, y))) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  return Rect{left, top, right - left + 1, bottom - top + 1};
}

// Counts the matching pixels outside every rectangle in `skip`.
template <class Match>
int CountOutside(const Image& image, std::initializer_list<Rect> skip, Match match) {
  int count = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      bool skipped = false;
      for (const Rect& r : skip) skipped = skipped || r.Contains(x, y);
      if (!skipped && match(image.At(x, y))) ++count;
    }
  }
  return count;
}

std::string Describe(const std::optional<Rect>& rect);

}  // namespace e2e
