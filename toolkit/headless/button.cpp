/*
 * Keeps each button in its form's `buttons` vector from construction to destruction, which is how
 * the test seam finds it and reads the tab order.
 */
#include "button.h"

#include <algorithm>

namespace toolkit::headless {

HeadlessButtonDriver::HeadlessButtonDriver(EventSink& button, HeadlessFormDriver& parent)
    : button_(button), parent_(parent) {
  parent_.buttons.push_back(this);
}

HeadlessButtonDriver::~HeadlessButtonDriver() {
  std::erase(parent_.buttons, this);
}

void HeadlessButtonDriver::SetTabOrderAfter(ButtonDriver* previous) {
  auto& stops = parent_.buttons;
  std::erase(stops, this);
  auto after = std::find(stops.begin(), stops.end(), previous);
  // A null or unregistered `previous` puts the button first. With stops A, B, C, moving A after C
  // gives B, C, A.
  stops.insert(after == stops.end() ? stops.begin() : after + 1, this);
}

}  // namespace toolkit::headless
