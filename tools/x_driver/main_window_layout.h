// Where the program puts things, in client coordinates, as its window description puts them,
// and the captions by which its windows are found.
#pragma once

#include "x_driver.h"

namespace e2e {

inline constexpr char kTitle[] = "Trial Program for Zorbel";
inline constexpr Rect kGoButton{400, 320, 105, 55};
inline constexpr Rect kColourButton{32, 336, 287, 38};
// "Hello from Zorbel" is written at (200, 100); this holds its text cell in any likely face.
inline constexpr Rect kGreetingArea{200, 100, 300, 30};
inline constexpr char kMessageCaption[] = "zorbel_project";

}  // namespace e2e
