// What the automation records of the modal windows it answers, and how it answers a chooser.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/drivers.h"
#include "toolkit/graphics.h"

namespace automation {

// A modal box as the user saw it, and the button the test pressed in it.
struct SeenBox {
  std::string caption;
  std::string text;
  std::vector<std::string> buttons;  // labels as shown, without accelerator marks
  std::string pressed;               // empty when no answer was scheduled
  bool icon = false;                 // an icon shown beside the text
};

// What the user does in the colour chooser: optionally enter a colour by its red, green and
// blue, optionally add the current colour to the custom colours, then confirm or cancel.
struct ChooserAnswer {
  std::optional<toolkit::TColor> colour;  // none leaves the shown colour as it is
  bool add_to_custom = false;
  bool confirm = false;

  static ChooserAnswer Confirm(toolkit::TColor c) { return {c, false, true}; }
  static ChooserAnswer ConfirmAdded(toolkit::TColor c) { return {c, true, true}; }
  static ChooserAnswer Cancel() { return {}; }
};

// What a form's client area showed, as painted, at one moment: rows of colours from the top.
struct Snapshot {
  int width = 0;
  int height = 0;
  std::vector<toolkit::TColor> pixels;

  // -1 outside the client area.
  toolkit::TColor At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// A colour chooser as the user saw it when it opened.
struct SeenChooser {
  std::string caption;
  toolkit::TColor preselected = 0;
  std::array<toolkit::TColor, toolkit::kCustomColorCount> custom_colours{};
  bool fields_shown = false;  // its red, green and blue fields in view: the full form
  bool answered = false;      // false when no answer was scheduled
};

}  // namespace automation
