// The part of the contract that goes the other way: how a driver reports a platform event to the
// component it serves. Components implement EventSink privately, so a driver sees no more of them.
#pragma once

namespace toolkit {

enum class PlatformEvent { Click, Timer, Close };

// What a driver reports to: the component it serves, seen through nothing but this.
class EventSink {
 protected:
  ~EventSink() = default;

 private:
  friend void DispatchEvent(EventSink& target, PlatformEvent event) noexcept;
  // What the component does when its widget reports `event`; may raise.
  virtual void HandlePlatformEvent(PlatformEvent event) = 0;
};

// Defined by the core, the one place where handlers run: an error a handler raises is caught
// here and shown in the application's error box, so it never reaches the widget set's loop.
void DispatchEvent(EventSink& target, PlatformEvent event) noexcept;

}  // namespace toolkit
