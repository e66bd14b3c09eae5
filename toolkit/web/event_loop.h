// The page's one event loop. The browser's main thread must never block, so the program waits
// for its next event in one place, zorbel_wait_event, which suspends the C++ stack (Asyncify)
// and gives the browser its turn. Every event (a click, a tick, a dialog's answer, the close
// box) arrives through that wait, in the main loop and in each modal loop inside it alike, as on
// a desktop: a modal loop is one more loop on the same stack. Nothing calls into the program
// while it waits; the page only wakes the one wait.
#pragma once

#include <optional>
#include <unordered_map>

#include "page_protocol.h"
#include "toolkit/event_sink.h"

namespace toolkit::web {

class EventLoop {
 public:
  // The application driver's: one a program, as a desktop process has one message queue.
  EventLoop() = default;
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // A new id for an element, timer or dialog, and the component its events go to (none for a
  // dialog, whose answer ends its own modal loop).
  int Register(EventSink* sink);
  void Unregister(int id);

  // Delivers events until End.
  void Run();
  // Delivers events until the dialog `id` answers; its value, or nothing once the program ends.
  std::optional<int> RunUntilAnswered(int id);
  // Ends Run and every modal loop.
  void End();
  bool Ended() const { return ended_; }

 private:
  struct Event {
    PageEventKind kind;
    int target;
    int value;
  };
  // The next event of the loop of `dialog` (0: the main loop), waited for; nothing once the page
  // has ended. The page keeps the events, in one queue: a dialog's answer that comes while an
  // inner modal loop runs stays there for its own loop.
  std::optional<Event> Next(int dialog);
  void Deliver(const Event& event);

  // An event names its target by id; one whose id is not here (a stopped timer's tick, a
  // destroyed button's click) is dropped.
  std::unordered_map<int, EventSink*> targets_;
  int next_id_ = 1;
  bool ended_ = false;
};

}  // namespace toolkit::web
