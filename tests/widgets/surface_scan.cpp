/*
 * Answers what a form shows by scanning a snapshot of it pixel by pixel, row by row from the top.
 * Each scan takes its own snapshot, so two calls can see different drawings if the form changes
 * between them. Rectangles are half-open: Right and Bottom lie one past the last pixel, and the
 * loops, the hit test and the bounds search all rely on that. Both bounds functions run the same
 * search and differ only in the test a pixel must pass.
 */
#include "tests/widgets/surface_scan.h"

#include <algorithm>
#include <ios>
#include <sstream>
#include <vector>

#include "tests/widgets/support/automation.h"
#include "toolkit/button.h"

using namespace toolkit;

namespace {

// The right and bottom edges are outside: {0, 0, 10, 10} holds (9, 9) but not (10, 9).
bool Inside(const TRect& r, int x, int y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

std::vector<TRect> ButtonAreas(TForm& form) {
  std::vector<TRect> areas;
  for (int i = 0; i < form.ComponentCount(); ++i) {
    if (auto* b = dynamic_cast<TButton*>(&form.Components(i))) {
      areas.push_back({b->Left(), b->Top(), b->Left() + b->Width(), b->Top() + b->Height()});
    }
  }
  return areas;
}

// Antialiased red text on a light background: red well above both green and blue.
bool Reddish(TColor c) {
  // The margin rejects greys and white, whose channels are equal. With green 150 and blue 152, red
  // must reach 200 to count.
  return GetRValue(c) >= std::max(GetGValue(c), GetBValue(c)) + 48;
}

}  // namespace

TRect Union(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

TRect CellAt(TForm& form, int x, int y, std::string_view text) {
  const TSize extent = form.Canvas()->TextExtent(text);
  return {x, y, x + extent.cx, y + extent.cy};
}

bool Shows(TForm& form, const TRect& area, TColor colour) {
  const automation::Snapshot shown = automation::TakeSnapshot(form);
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      if (shown.At(x, y) == colour) return true;
    }
  }
  return false;
}

std::string StrayPixel(TForm& form, TColor expected, const std::optional<TRect>& except,
                       const std::optional<TRect>& within) {
  const std::vector<TRect> buttons = ButtonAreas(form);
  const automation::Snapshot shown = automation::TakeSnapshot(form);
  TRect area{0, 0, form.ClientWidth(), form.ClientHeight()};
  if (within) {
    // Clips to the client area. A rectangle wholly outside it leaves nothing to loop over, so the
    // result is empty.
    area = {std::max(area.Left, within->Left), std::max(area.Top, within->Top),
            std::min(area.Right, within->Right), std::min(area.Bottom, within->Bottom)};
  }
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      if (except && Inside(*except, x, y)) continue;
      if (std::any_of(buttons.begin(), buttons.end(),
                      [x, y](const TRect& b) { return Inside(b, x, y); })) {
        continue;
      }
      const TColor colour = shown.At(x, y);
      if (colour == expected) continue;
      std::ostringstream out;
      // The position is written before std::hex, which stays in force and so covers both colours.
      out << "(" << x << ", " << y << ") is 0x" << std::hex << colour << ", not 0x" << expected;
      return out.str();
    }
  }
  return {};
}

namespace {

template <class Wanted>
std::optional<TRect> Bounds(TForm& form, Wanted wanted) {
  std::optional<TRect> bounds;
  const automation::Snapshot shown = automation::TakeSnapshot(form);
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      if (!wanted(shown.At(x, y))) continue;
      if (!bounds) {
        // A first hit at (5, 7) gives {5, 7, 6, 8}; a second at (3, 9) widens it to {3, 7, 6, 10}.
        bounds = TRect{x, y, x + 1, y + 1};
      } else {
        bounds->Left = std::min(bounds->Left, x);
        bounds->Top = std::min(bounds->Top, y);
        bounds->Right = std::max(bounds->Right, x + 1);
        bounds->Bottom = std::max(bounds->Bottom, y + 1);
      }
    }
  }
  return bounds;
}

}  // namespace

std::optional<TRect> RedBounds(TForm& form) {
  return Bounds(form, Reddish);
}

std::optional<TRect> BoundsOf(TForm& form, TColor colour) {
  return Bounds(form, [colour](TColor c) { return c == colour; });
}

// GoogleTest finds this by argument-dependent lookup, so it has to be in TRect's own namespace.
void toolkit::PrintTo(const TRect& r, std::ostream* out) {
  *out << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}
