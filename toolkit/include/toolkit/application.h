// TApplication: the one application object. It owns the forms, runs the event loop and shows
// the errors that handlers raise.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/component.h"
#include "toolkit/event_sink.h"
#include "toolkit/published.h"

namespace toolkit {

class ApplicationDriver;
class MessageBoxDriver;
class TForm;

class TApplication : public TComponent {
 public:
  // On the widget set's own device, or on the one given.
  TApplication();
  explicit TApplication(std::unique_ptr<ApplicationDriver> driver);
  ~TApplication() override;

  std::string_view ClassName() const override { return "TApplication"; }

  // Connects to the windowing system. Initialize, CreateForm and Run raise nothing: a failure
  // to start is shown (on standard error when no box can be, as with no display) and terminates
  // the application with exit code 1.
  void Initialize();

  // Creates a form of class Form from its stored description and stores it in `reference`. The
  // first form created becomes the main form. On failure the error is shown, `reference` stays
  // empty, and without a main form the application is terminated with exit code 1. Does nothing
  // once the application is ending.
  template <class Form>
  void CreateForm(Form*& reference) {
    reference = nullptr;
    TForm* form = CreateFormOf(Form::ClassInfo(), [] { return std::make_unique<Form>(); });
    reference = static_cast<Form*>(form);
  }

  // Shows the main form at its stored place and size, then dispatches events until the main
  // form closes or Terminate is called.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The executable's file name without its extension.
  std::string Title() const;
  TForm* MainForm() const { return main_form_; }
  int ExitCode() const { return exit_code_; }

  // A modal message with one OK button, captioned with the title.
  void MessageBox(std::string_view text);
  // Raises EAbort once the application is ending. A modal dialog returns at once then, so a
  // handler that opens dialogs until the user gives an answer would otherwise never end.
  void AbortIfTerminated() const;

 private:
  friend void DispatchEvent(EventSink& target, PlatformEvent event) noexcept;
  friend class TForm;  // a form is made by the application's driver

  // How an error that a step raises is shown: in a box that lets the user go on or end the
  // program, or in one that only tells, since nothing is left to go on with.
  enum class ErrorBox { GoOnOrEnd, Fatal };

  // The one place where the layer turns errors into boxes: runs `step`, and shows whatever it
  // raises in the error box, or on standard error, one line, where the box itself fails (a
  // driver raises then, and says nothing itself). EAbort unwinds without a report. False when
  // the step raised.
  bool Attempt(const std::function<void()>& step, ErrorBox box) noexcept;
  // Shows an error raised inside a handler; the user may go on or end the program. While the
  // error box is open, further errors are dropped. Raises what the box driver raises.
  void HandleException(const std::exception& error);
  // Shows an error that leaves nothing to go on with. Raises what the box driver raises.
  void ShowException(const std::exception& error);
  // The program cannot start: nothing more runs, and it ends with exit code 1.
  void FailStartUp() noexcept;
  // The main form's window, which the boxes are modal over; none before there is a main form.
  FormDriver* BoxOwner() const;
  TForm* CreateFormOf(const TFormClass& form_class,
                      const std::function<std::unique_ptr<TForm>()>& make);

  std::unique_ptr<ApplicationDriver> driver_;
  std::string title_;  // taken once the platform is up: the executable may be replaced later
  std::unique_ptr<MessageBoxDriver> message_boxes_;
  TForm* main_form_ = nullptr;
  bool initialized_ = false;
  bool terminated_ = false;
  bool error_box_open_ = false;
  int exit_code_ = 0;
};

// The application object, present while a Platform lives.
extern TApplication* Application;

// When set, creating a form of a class with no stored description fails.
extern bool RequireDerivedFormResource;

// Brings up the widget set and the application object, and takes them down again, forms and
// all, when it goes out of scope: on the widget set's own device, or on the one given.
class Platform {
 public:
  Platform();
  explicit Platform(std::unique_ptr<ApplicationDriver> device);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

 private:
  std::unique_ptr<TApplication> application_;
};

}  // namespace toolkit
