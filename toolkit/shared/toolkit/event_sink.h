// What a driver reports a platform event to: the component it serves, which implements EventSink
// privately, so a driver sees no more of it. The public headers derive from it, so it is seen
// by every layer; the dispatch that delivers to it is the contract's (toolkit/event_dispatch.h).
#pragma once

namespace toolkit {

enum class PlatformEvent { Click, Timer, Close };

// What a driver reports to: the component it serves, seen through nothing but this.
class EventSink {
 protected:
  ~EventSink() = default;

 private:
  // The core's dispatch, the one caller.
  friend void DispatchEvent(EventSink& target, PlatformEvent event) noexcept;
  // What the component does when its widget reports `event`; may raise.
  virtual void HandlePlatformEvent(PlatformEvent event) = 0;
};

}  // namespace toolkit
