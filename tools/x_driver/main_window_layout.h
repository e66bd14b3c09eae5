// Where the program puts things, in client coordinates, as its window description puts them
// (main_window_form.h, which the build writes from the form), the captions by which its windows
// are found, and how it looks once painted and once its run has ended.
#pragma once

#include "main_window_form.h"
#include "x_driver.h"

namespace e2e {

constexpr Rect ToRect(main_window::Box box) {
  return {box.x, box.y, box.width, box.height};
}

inline constexpr const auto& kTitle = main_window::kTitle;
inline constexpr Rect kGoButton = ToRect(main_window::kGoButton);
inline constexpr Rect kColourButton = ToRect(main_window::kColourButton);
// "Hello from Zorbel" is written at (200, 100); this holds its text cell in any likely face.
inline constexpr Rect kGreetingArea{200, 100, 300, 30};
inline constexpr char kMessageCaption[] = "zorbel_project";

// Whether the main window, its client area at `client` on the screen, is painted: its corner in
// the face colour and GO's caption drawn. Two small reads of the screen, so it may be asked often.
bool ShowsPaintedWindow(XDriver& x, const Rect& client, Rgb face);

// Whether a picture of the client area (or of its top left part, from its origin) shows the run's
// end: red ink in the greeting's cell, as much of it as the picture holds, reaching far past where
// a lone "Hello" can be. At `scale` device pixels a pixel of the form, where the screen has more.
bool ShowsGreeting(const Image& client, int scale = 1);

}  // namespace e2e
