// The contract between the core and a widget set. The core keeps every setting and passes it on;
// a driver does what the platform must do and reports platform events back only through
// DispatchEvent to the EventSink it was made for: a driver never sees a core component. Exactly
// one widget set is compiled in; its application driver makes every other driver.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/event_dispatch.h"
#include "toolkit/graphics.h"

namespace toolkit {

// What every widget that shows a component does: a window or a control on one.
class ControlDriver {
 public:
  virtual ~ControlDriver() = default;
  // The component's name, which the native widget carries for test automation to find it by.
  virtual void SetName(std::string_view name) = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  // A form: the frame's top-left corner on the screen and the client area's size. A control: its
  // rectangle in its form's client coordinates.
  virtual void SetBounds(int left, int top, int width, int height) = 0;
};

class FormDriver : public ControlDriver {
 public:
  // The font the form's controls show their captions in.
  virtual void SetFont(const TFont& font) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual TSize ClientSize() const = 0;
  // The frame's top-left corner on the screen.
  virtual TPoint Position() const = 0;
};

class ButtonDriver : public ControlDriver {
 public:
  // Makes the button the next stop after `previous` in its form's tab order (first if null).
  virtual void SetTabOrderAfter(ButtonDriver* previous) = 0;
};

class TimerDriver {
 public:
  virtual ~TimerDriver() = default;
  // Starts or restarts periodic ticks; false when the platform has no timer to give.
  [[nodiscard]] virtual bool Start(int interval_ms) = 0;
  virtual void Stop() = 0;
};

class CanvasDriver {
 public:
  virtual ~CanvasDriver() = default;
  virtual void FillRect(const TRect& rect, TColor color) = 0;
  // Writes `text` with the top-left of its cell at (x, y). With a cell colour the whole cell is
  // filled with it first.
  virtual void TextOut(int x, int y, std::string_view text, const TFont& font,
                       std::optional<TColor> cell_color) = 0;
  virtual TSize TextExtent(std::string_view text, const TFont& font) = 0;
};

// The colour chooser's custom-colour slots, on every widget set.
inline constexpr std::size_t kCustomColorCount = 16;

struct ColorDialogRequest {
  std::string title;
  TColor color = clBlack;
  std::array<TColor, kCustomColorCount> custom_colors{};
};

struct ColorDialogAnswer {
  TColor color = clBlack;
  std::array<TColor, kCustomColorCount> custom_colors{};
};

class ColorDialogDriver {
 public:
  virtual ~ColorDialogDriver() = default;
  // Runs the chooser modally over its owner; empty when the user cancels.
  virtual std::optional<ColorDialogAnswer> Execute(const ColorDialogRequest& request) = 0;
};

enum class ErrorChoice { GoOn, EndProgram };

class MessageBoxDriver {
 public:
  virtual ~MessageBoxDriver() = default;
  // A modal box over `owner` (or free-standing when null) with the text and one OK button. Each
  // raises the layer's Exception, with the platform's reason, when its box cannot be shown; what
  // reaches the user then is the core's to decide.
  virtual void ShowMessage(FormDriver* owner, std::string_view caption, std::string_view text) = 0;
  // The error box; `can_end` offers the user to end the program.
  virtual ErrorChoice ShowError(FormDriver* owner, std::string_view caption, std::string_view text,
                                bool can_end) = 0;
};

// The device: the widget set's connection to its platform, which owns the event loop and the
// timers, and makes every other driver on itself. A driver may keep the application driver it is
// made by, which outlives it: the core destroys every component before the application.
class ApplicationDriver {
 public:
  virtual ~ApplicationDriver() = default;
  // Connects to the windowing system.
  virtual void Initialize() = 0;
  // The running executable's file name without directory and extension.
  virtual std::string ExecutableName() const = 0;
  // The stored description of a form class, embedded in the executable, if there is one.
  virtual std::optional<std::string> FindFormResource(std::string_view class_name) const = 0;
  // Dispatches events until Terminate is called.
  virtual void Run() = 0;
  // Ends Run and every nested modal loop.
  virtual void Terminate() = 0;

  // A driver may keep the sink it is given, its component, which owns it and so outlives it. A
  // button's or canvas's driver may keep what lives inside the form it is made on, since a
  // button and a canvas go before their form. A timer's or chooser's may outlive the form: it
  // keeps nothing of the form's driver, the chooser only the form's native window, guarded
  // (docs/architecture.md, Ownership).
  virtual std::unique_ptr<MessageBoxDriver> NewMessageBoxDriver() = 0;
  virtual std::unique_ptr<FormDriver> NewFormDriver(EventSink& form) = 0;
  virtual std::unique_ptr<ButtonDriver> NewButtonDriver(EventSink& button, FormDriver& parent) = 0;
  // A timer ticks on the application, not on a form, so it may outlive the form it was made for.
  virtual std::unique_ptr<TimerDriver> NewTimerDriver(EventSink& timer) = 0;
  virtual std::unique_ptr<CanvasDriver> NewCanvasDriver(FormDriver& form) = 0;
  virtual std::unique_ptr<ColorDialogDriver> NewColorDialogDriver(FormDriver& owner) = 0;
};

// The widget set's device, one for each application; defined in the widget set's drivers.cpp.
std::unique_ptr<ApplicationDriver> NewApplicationDriver();

}  // namespace toolkit
