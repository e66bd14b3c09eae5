// The headless widget set's test seam: the test plays the platform (clicks, ticks, closes) and
// the user (answers from a script), and reads what the core asked of the widgets. Everything of a
// seam is in namespace toolkit::test_seam.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/drivers.h"

namespace toolkit::headless {
class HeadlessButtonDriver;
class HeadlessFormDriver;
class HeadlessTimerDriver;
}  // namespace toolkit::headless

namespace toolkit::test_seam {

// A message or error box as the core asked for it.
struct ShownBox {
  std::string caption;
  std::string text;
  bool error = false;
  bool can_end = false;  // the error box offered to end the program
};

// What the modal windows answer, and what they were asked.
struct Script {
  // The forms the test target embeds (toolkit_embed_form): &EmbeddedForm of embedded_forms.h.
  std::optional<std::string_view> (*embedded_forms)(std::string_view class_name) = nullptr;
  // The test's own descriptions, class name to text, found before the embedded ones: a faulty
  // form, or one made up by the test.
  std::map<std::string, std::string, std::less<>> form_resources;
  std::optional<std::string> initialize_error;  // the platform fails to start with this error
  std::deque<std::optional<ColorDialogAnswer>> chooser_answers;  // none left, or empty: cancel
  std::deque<ErrorChoice> error_choices;                         // none left: go on
  // Runs inside each box and chooser while it is open, as events that arrive behind it.
  std::function<void()> while_modal;
  // The platform fails to open the chooser, or to show a message or error box, for this reason;
  // each driver raises it as a platform driver does.
  std::optional<std::string> chooser_failure;
  std::optional<std::string> message_failure;
  bool error_box_fails = false;

  std::vector<ShownBox> boxes;
  std::vector<ColorDialogRequest> chooser_requests;
};

// A form's window or a button as the platform holds it now: what the core last gave it. The
// headless seam's FormWindow and ButtonWindow, where the other seams give the native widget.
struct Window {
  std::string caption;
  TPoint position;
  TSize size;            // a form's client area, a button's whole
  bool visible = false;  // a button is visible while its form is shown
};

struct TimerState {
  bool running = false;
  int interval_ms = 0;
  int starts = 0;  // how often the platform timer was started (or restarted)
};

// The headless platform, which a test makes and brings the application up on
// (`Platform platform(session.Device())`); it outlives that platform. Its drivers record into it
// what the core asked, and its modal windows answer from its script.
class Session {
 public:
  Session() = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // An application driver on this session, the device a Platform is brought up on.
  std::unique_ptr<ApplicationDriver> Device();

  Script& TheScript() { return script_; }

  // Events the platform reports at once, through the live driver named so. False when there is
  // none, or, for a tick, when the timer is not running.
  bool Click(std::string_view button);
  bool Tick(std::string_view timer);
  bool Close(std::string_view form);

  // The core gives a timer's name to no driver, since no platform timer carries one: the test
  // names the timer made last, to find it by.
  void NameLastTimer(std::string_view name);
  std::optional<TimerState> Timer(std::string_view timer);
  // The buttons' names in their form's tab order.
  std::vector<std::string> TabStops(std::string_view form);
  // What the form's canvas was asked to do, one line a call.
  std::vector<std::string> Drawing(std::string_view form);
  // What the form's window or the button was given (bounds, caption, font), one line a call.
  std::vector<std::string> WidgetSettings(std::string_view form_or_button);

  // As on every seam: the window of the form named `form`, and of the button named `button` on
  // it; nothing when there is none.
  std::optional<Window> FormWindow(std::string_view form) const;
  std::optional<Window> ButtonWindow(std::string_view form, std::string_view button) const;

  // The next timer started is refused, as when the platform has none left.
  void RefuseNextTimer() { refuse_next_timer_ = true; }

  // As on every seam; the headless platform reports each event at once, so none ever waits and
  // both return at once.
  void ProcessEvents() {}
  void WaitForEvents() {}

  // The drivers' side: they register while they live, in creation order.
  std::vector<headless::HeadlessFormDriver*>& Forms() { return forms_; }
  // A timer is no form's, so it may outlive the one it was made on.
  std::vector<headless::HeadlessTimerDriver*>& Timers() { return timers_; }
  // Whether the timer starting now is refused; asking takes the refusal.
  bool TakeTimerRefusal() { return std::exchange(refuse_next_timer_, false); }

 private:
  headless::HeadlessFormDriver* FindForm(std::string_view name) const;
  headless::HeadlessButtonDriver* FindButton(std::string_view name) const;
  headless::HeadlessTimerDriver* FindTimer(std::string_view name) const;

  std::vector<headless::HeadlessFormDriver*> forms_;
  std::vector<headless::HeadlessTimerDriver*> timers_;
  Script script_;
  bool refuse_next_timer_ = false;
};

}  // namespace toolkit::test_seam
