/*
 * Holds the process's one session and lets a test reach the live drivers in it by name, to send
 * them events or read what they recorded. Drivers enter and leave the session's lists in their own
 * constructors and destructors, so each call searches afresh and keeps no driver pointer
 * afterwards. Events are dispatched before the call returns.
 */
#include "test_seam.h"

#include "button.h"
#include "form.h"
#include "session.h"
#include "timer.h"

namespace toolkit::headless {

Session& TheSession() {
  // Built on the first call, so it is ready for whichever driver or test asks first.
  static Session session;
  return session;
}

}  // namespace toolkit::headless

namespace toolkit::test_seam {

using headless::HeadlessButtonDriver;
using headless::HeadlessFormDriver;
using headless::HeadlessTimerDriver;
using headless::TheSession;

namespace {

HeadlessFormDriver* FindForm(std::string_view name) {
  for (HeadlessFormDriver* form : TheSession().forms) {
    if (form->Name() == name) return form;
  }
  return nullptr;
}

// Forms are searched in creation order and their buttons in tab order. Where names repeat, the
// first match wins, so a change of tab order can change which button is found.
HeadlessButtonDriver* FindButton(std::string_view name) {
  for (HeadlessFormDriver* form : TheSession().forms) {
    for (HeadlessButtonDriver* button : form->buttons) {
      if (button->Name() == name) return button;
    }
  }
  return nullptr;
}

HeadlessTimerDriver* FindTimer(std::string_view name) {
  for (HeadlessTimerDriver* timer : TheSession().timers) {
    if (timer->Name() == name) return timer;
  }
  return nullptr;
}

}  // namespace

// The lists of forms and timers must stay, since live drivers are still found through them. What
// those drivers hold themselves, such as `drawing`, `settings` and the count of starts, is not
// touched.
void Reset() {
  headless::Session& session = TheSession();
  session.script = {};
  session.refuse_next_timer = false;
}

Script& TheScript() {
  return TheSession().script;
}

bool Click(std::string_view button) {
  HeadlessButtonDriver* driver = FindButton(button);
  if (driver != nullptr) driver->Click();
  return driver != nullptr;
}

bool Tick(std::string_view timer) {
  HeadlessTimerDriver* driver = FindTimer(timer);
  // False covers both an unknown name and a stopped timer; Timer tells them apart, being empty
  // only for the unknown name.
  return driver != nullptr && driver->Tick();
}

bool Close(std::string_view form) {
  HeadlessFormDriver* driver = FindForm(form);
  if (driver != nullptr) driver->Close();
  return driver != nullptr;
}

std::optional<TimerState> Timer(std::string_view timer) {
  HeadlessTimerDriver* driver = FindTimer(timer);
  if (driver == nullptr) return std::nullopt;
  return driver->State();
}

std::vector<std::string> TabStops(std::string_view form) {
  std::vector<std::string> names;
  if (HeadlessFormDriver* driver = FindForm(form)) {
    for (HeadlessButtonDriver* button : driver->buttons) names.push_back(button->Name());
  }
  return names;
}

// The lines are copied, so drawing done later does not alter a result already taken.
std::vector<std::string> Drawing(std::string_view form) {
  HeadlessFormDriver* driver = FindForm(form);
  return driver != nullptr ? driver->drawing : std::vector<std::string>{};
}

std::vector<std::string> WidgetSettings(std::string_view form_or_button) {
  // A form hides a button of the same name. An empty result can mean an unknown name or a widget
  // that was given nothing.
  if (HeadlessFormDriver* form = FindForm(form_or_button)) return form->settings;
  if (HeadlessButtonDriver* button = FindButton(form_or_button)) return button->settings;
  return {};
}

bool Shown(std::string_view form) {
  HeadlessFormDriver* driver = FindForm(form);
  return driver != nullptr && driver->Shown();
}

// The flag belongs to the session, so it hits whichever timer starts next.
void RefuseNextTimer() {
  TheSession().refuse_next_timer = true;
}

}  // namespace toolkit::test_seam
