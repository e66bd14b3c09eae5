// What the widget tests do as the user or as the platform, which the core API cannot: answer a
// modal box, press a button's widget, refuse a timer. One implementation per widget set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/graphics.h"

namespace toolkit {
class TButton;
class TTimer;
}  // namespace toolkit

namespace automation {

// A modal box as the user saw it, and the button the test pressed in it.
struct SeenBox {
  std::string caption;
  std::string text;
  std::vector<std::string> buttons;  // labels as shown, without accelerator marks
  std::string pressed;               // empty when no answer was scheduled
};

// Watches for modal boxes while it lives; needs the application initialised. Each box that
// appears takes the next scheduled answer. A box with no answer left is recorded and closed,
// so that a test fails instead of hanging.
class ModalBoxes {
 public:
  ModalBoxes();
  ~ModalBoxes();
  ModalBoxes(const ModalBoxes&) = delete;
  ModalBoxes& operator=(const ModalBoxes&) = delete;

  // The next box that appears is answered by pressing the button labelled `label`.
  void AnswerNext(std::string label);
  const std::vector<SeenBox>& Seen() const;

  struct Watcher;

 private:
  std::unique_ptr<Watcher> watcher_;
};

// Presses the button's widget as the user would, so that the click comes through the widget set
// and its event dispatch, where a handler's error is caught and shown.
void PressButton(toolkit::TButton& button);

// From now on the platform refuses to start this timer, as when it has no timers left.
void RefuseTimer(toolkit::TTimer& timer);

// The widget set's standard window colour, which a form shows before the program draws.
toolkit::TColor StandardWindowColour();

}  // namespace automation
