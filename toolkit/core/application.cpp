#include "toolkit/application.h"

#include <cstdio>
#include <utility>

#include "form_reader.h"
#include "toolkit/drivers.h"
#include "toolkit/exceptions.h"
#include "toolkit/form.h"
#include "toolkit/str_cat.h"

namespace toolkit {

namespace {

// Where no box can be shown, standard error is the one place left to say it: one line with the
// box's caption and text. Not printf, whose formatting machinery would be most of what a static
// runtime adds to the Windows executable.
void ReportUnshown(std::string_view caption, std::string_view text) noexcept {
  std::fwrite(caption.data(), 1, caption.size(), stderr);
  std::fputs(": ", stderr);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
}

}  // namespace

TApplication* Application = nullptr;
bool RequireDerivedFormResource = false;

TApplication::TApplication() : TApplication(NewApplicationDriver()) {}

TApplication::TApplication(std::unique_ptr<ApplicationDriver> driver)
    : driver_(std::move(driver)), message_boxes_(driver_->NewMessageBoxDriver()) {}

TApplication::~TApplication() {
  // Forms and their widgets go while the windowing system is still connected.
  DestroyComponents();
}

void TApplication::Initialize() {
  if (initialized_ || terminated_) return;
  const bool started = Attempt(
      [this] {
        driver_->Initialize();
        initialized_ = true;
        title_ = driver_->ExecutableName();
      },
      ErrorBox::Fatal);
  if (!started) FailStartUp();
}

bool TApplication::Attempt(const std::function<void()>& step, ErrorBox box) noexcept {
  const auto show = [this, box](const std::exception& error) noexcept {
    try {
      if (box == ErrorBox::Fatal) {
        ShowException(error);
      } else {
        HandleException(error);
      }
    } catch (...) {
      // The box itself failed, or there is none to show (no windowing system): standard error
      // is the one place left, and its one line is the error itself, not the box's trouble.
      ReportUnshown(Title(), error.what());
    }
  };
  try {
    step();
    return true;
  } catch (const EAbort&) {
    // Unwound on purpose; nothing to report.
  } catch (const std::exception& error) {
    show(error);
  } catch (...) {
    show(Exception("Unknown error"));
  }
  return false;
}

void TApplication::FailStartUp() noexcept {
  exit_code_ = 1;
  Terminate();
}

TForm* TApplication::CreateFormOf(const TFormClass& form_class,
                                  const std::function<std::unique_ptr<TForm>()>& make) {
  // Once the program is ending, say after a failed start, there is nothing to create a form for.
  if (terminated_) return nullptr;
  TForm* created = nullptr;
  const bool made = Attempt(
      [&] {
        if (!initialized_) {
          throw EInvalidOperation(
              StrCat("Cannot create ", form_class.name, " before the application is initialised"));
        }
        std::unique_ptr<TForm> form = make();
        if (std::optional<std::string> description = driver_->FindFormResource(form_class.name)) {
          ReadFormDescription(*form, form_class, *description);
        } else if (RequireDerivedFormResource) {
          throw EResNotFound(StrCat("Form resource ", form_class.name,
                                    " not found: the class has no stored description"));
        }
        created = &InsertComponent(std::move(form));
      },
      ErrorBox::Fatal);
  // Without its main form the program has nothing to run; another form is only missing.
  if (!made && main_form_ == nullptr) FailStartUp();
  if (made && main_form_ == nullptr) main_form_ = created;
  return created;
}

void TApplication::Run() {
  if (terminated_ || main_form_ == nullptr) return;
  if (!Attempt([this] { main_form_->Show(); }, ErrorBox::Fatal)) return FailStartUp();
  // Handlers' errors stop in DispatchEvent; what reaches here is the loop's own failure.
  if (!Attempt([this] { driver_->Run(); }, ErrorBox::Fatal)) FailStartUp();
}

void TApplication::Terminate() {
  terminated_ = true;
  if (initialized_) driver_->Terminate();
}

std::string TApplication::Title() const {
  return initialized_ ? title_ : driver_->ExecutableName();
}

void TApplication::MessageBox(std::string_view text) {
  AbortIfTerminated();
  message_boxes_->ShowMessage(BoxOwner(), Title(), text);
  AbortIfTerminated();
}

FormDriver* TApplication::BoxOwner() const {
  return main_form_ != nullptr ? &FormDriverOf(*main_form_) : nullptr;
}

void TApplication::AbortIfTerminated() const {
  if (terminated_) throw EAbort("The application is ending");
}

void TApplication::HandleException(const std::exception& error) {
  // One error box at a time. The platform goes on delivering events behind an open box, so a
  // handler that fails on every tick would open a box inside the box; what fails while one is
  // open is dropped. The user answers the first error, and a fault that persists raises again
  // once they go on.
  if (error_box_open_) return;
  error_box_open_ = true;
  ErrorChoice choice = ErrorChoice::GoOn;
  try {
    choice = message_boxes_->ShowError(BoxOwner(), Title(), error.what(), true);
  } catch (...) {
    error_box_open_ = false;
    throw;
  }
  error_box_open_ = false;
  if (choice == ErrorChoice::EndProgram) Terminate();
}

void TApplication::ShowException(const std::exception& error) {
  message_boxes_->ShowError(BoxOwner(), Title(), error.what(), false);
}

Platform::Platform() : Platform(NewApplicationDriver()) {}

Platform::Platform(std::unique_ptr<ApplicationDriver> device) {
  if (Application != nullptr) throw EInvalidOperation("The platform is already up");
  application_ = std::make_unique<TApplication>(std::move(device));
  Application = application_.get();
}

Platform::~Platform() {
  application_.reset();
  Application = nullptr;
}

}  // namespace toolkit
