/*
 * Lets a test play the user and the platform on a session's live widgets. Lookups by name find a
 * driver, the event methods send an event through it to the core, and the query methods return
 * copies of what it recorded. Device makes an application driver that keeps a reference to this
 * session, so the session must outlive it.
 */
#include "test_seam.h"

#include "application.h"
#include "button.h"
#include "form.h"
#include "timer.h"

namespace toolkit::test_seam {

using headless::HeadlessButtonDriver;
using headless::HeadlessFormDriver;
using headless::HeadlessTimerDriver;

std::unique_ptr<ApplicationDriver> Session::Device() {
  return std::make_unique<headless::HeadlessApplicationDriver>(*this);
}

HeadlessFormDriver* Session::FindForm(std::string_view name) const {
  for (HeadlessFormDriver* form : forms_) {
    if (form->Name() == name) return form;
  }
  return nullptr;
}

// Searches the forms in list order and returns the first match, so a name used on two forms finds
// the button on the earlier one; ButtonWindow takes the form's name as well.
HeadlessButtonDriver* Session::FindButton(std::string_view name) const {
  for (HeadlessFormDriver* form : forms_) {
    for (HeadlessButtonDriver* button : form->buttons) {
      if (button->Name() == name) return button;
    }
  }
  return nullptr;
}

HeadlessTimerDriver* Session::FindTimer(std::string_view name) const {
  for (HeadlessTimerDriver* timer : timers_) {
    if (timer->Name() == name) return timer;
  }
  return nullptr;
}

// True means the button was found, not that a handler ran. After the click the pointer is only
// compared with null, since a handler may have destroyed the driver.
bool Session::Click(std::string_view button) {
  HeadlessButtonDriver* driver = FindButton(button);
  if (driver != nullptr) driver->Click();
  return driver != nullptr;
}

bool Session::Tick(std::string_view timer) {
  HeadlessTimerDriver* driver = FindTimer(timer);
  // False for an unknown name, else whatever the timer driver reports for the tick.
  return driver != nullptr && driver->Tick();
}

bool Session::Close(std::string_view form) {
  HeadlessFormDriver* driver = FindForm(form);
  if (driver != nullptr) driver->Close();
  return driver != nullptr;
}

// Gives the last listed timer a name that Tick and Timer can then find it by.
void Session::NameLastTimer(std::string_view name) {
  if (!timers_.empty()) timers_.back()->SetName(name);
}

std::optional<TimerState> Session::Timer(std::string_view timer) {
  HeadlessTimerDriver* driver = FindTimer(timer);
  if (driver == nullptr) return std::nullopt;
  return driver->State();
}

std::vector<std::string> Session::TabStops(std::string_view form) {
  std::vector<std::string> names;
  if (HeadlessFormDriver* driver = FindForm(form)) {
    for (HeadlessButtonDriver* button : driver->buttons) names.push_back(button->Name());
  }
  return names;
}

// An unknown form and one with nothing drawn both give an empty list.
std::vector<std::string> Session::Drawing(std::string_view form) {
  HeadlessFormDriver* driver = FindForm(form);
  return driver != nullptr ? driver->drawing : std::vector<std::string>{};
}

// Forms are tried first, so a form hides a button of the same name.
std::vector<std::string> Session::WidgetSettings(std::string_view form_or_button) {
  if (HeadlessFormDriver* form = FindForm(form_or_button)) return form->settings;
  if (HeadlessButtonDriver* button = FindButton(form_or_button)) return button->settings;
  return {};
}

std::optional<Window> Session::FormWindow(std::string_view form) const {
  HeadlessFormDriver* driver = FindForm(form);
  if (driver == nullptr) return std::nullopt;
  return driver->window;
}

std::optional<Window> Session::ButtonWindow(std::string_view form, std::string_view button) const {
  HeadlessFormDriver* parent = FindForm(form);
  if (parent == nullptr) return std::nullopt;
  for (HeadlessButtonDriver* driver : parent->buttons) {
    if (driver->Name() != button) continue;
    // Changed on a copy, so the driver's own record stays as it was; the button is reported as
    // visible exactly when its form is.
    Window window = driver->window;
    window.visible = parent->window.visible;
    return window;
  }
  return std::nullopt;
}

}  // namespace toolkit::test_seam
