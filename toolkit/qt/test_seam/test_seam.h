// What test automation may reach of the Qt widget set, and nothing else may: the native widgets
// of forms and buttons, found by their components' names, the event queue, and a timer the
// platform refuses. Built into a test-only library; the program never links it. Everything of a
// seam is in namespace toolkit::test_seam, which the test of what ships looks for.
#pragma once

#include <string_view>

class QPushButton;
class QWidget;

namespace toolkit::test_seam {

// The top-level window of the form named `form`, or null.
QWidget* FormWindow(std::string_view form);

// The push button of the button named `button` on the form named `form`, or null.
QPushButton* ButtonWindow(std::string_view form, std::string_view button);

// The next timer started in this process is refused, as when the platform has none left.
void RefuseNextTimer();

// Dispatches the events already waiting, then returns.
void ProcessEvents();
// Waits for at least one event and dispatches what is waiting.
void WaitForEvents();

}  // namespace toolkit::test_seam
