// What the widget tests do as the user or as the platform, which the core API cannot: answer a
// modal box or the colour chooser, press a button's widget, refuse a timer. One implementation
// per widget set, through that widget set's test seam.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/widgets/support/answer_book.h"
#include "toolkit/graphics.h"

namespace toolkit {
class TButton;
class TForm;
}  // namespace toolkit

namespace automation {

// Watches for modal boxes and colour choosers while it lives; needs the application
// initialised. Answers are taken in the order scheduled: each window that appears takes the
// next one if it is of its kind. A window with no answer for it is recorded and closed (a
// chooser cancelled), so that a test fails instead of hanging; a program that keeps asking
// gets black confirmed after many of them.
class ModalBoxes {
 public:
  ModalBoxes();
  ~ModalBoxes();
  ModalBoxes(const ModalBoxes&) = delete;
  ModalBoxes& operator=(const ModalBoxes&) = delete;

  // The next box that appears is answered by pressing the button labelled `label` (or the
  // Escape key, kEscapeKey, or its close box, kCloseBox), once `when` holds (at once if not
  // given); `when` is asked repeatedly while the box stays open.
  void AnswerNext(std::string label, std::function<bool()> when = {});
  // The next colour chooser that appears is answered so.
  void AnswerNextChooser(ChooserAnswer answer);
  const std::vector<SeenBox>& Seen() const;
  const std::vector<SeenChooser>& SeenChoosers() const;
  // The windows that appeared with no answer scheduled, one a line: a test that sees one did not
  // expect it, though the window was closed so as not to hang.
  std::string Unanswered() const;

  struct Watcher;

 private:
  AnswerBook book_;  // before the watcher, which answers from it
  std::unique_ptr<Watcher> watcher_;
};

// Presses the button's widget as the user would, so that the click comes through the widget set
// and its event dispatch, where a handler's error is caught and shown.
void PressButton(toolkit::TButton& button);

// The platform refuses the next timer started, as when it has no timers left.
void RefuseNextTimer();

// The caption the button's native widget shows, without accelerator marks.
std::string ShownCaption(toolkit::TButton& button);

// The form's client area as the platform paints it on the screen, read back from the window.
Snapshot TakeSnapshot(const toolkit::TForm& form);

// The widget set's standard window colour, which a form shows before the program draws.
toolkit::TColor StandardWindowColour();

// Dispatches the events already waiting, then returns.
void ProcessEvents();
// Waits a moment for an event and dispatches what is waiting.
void WaitForEvents();

}  // namespace automation
