// The page's one event loop. The browser's main thread must never block. While the program sits
// in its main loop, it is suspended once, for good, and the page calls into it for each event
// (zorbel_deliver_events): a tick costs one call, not a suspension and a resumption of the whole
// stack. A modal loop waits where it stands: zorbel_wait_event suspends the program and gives
// the browser its turn, and the events that come meanwhile are delivered inside that loop, as on
// a desktop. So events arrive one at a time, in order, in the main loop and in each modal loop
// alike, and nothing is delivered while a handler runs.
#pragma once

#include <optional>
#include <unordered_map>

#include "toolkit/event_sink.h"

namespace toolkit::web {

enum class PageEventKind { Click = 0, Timer = 1, Close = 2, Answer = 3 };

class EventLoop {
 public:
  // The page has one loop, as a desktop process has one message queue.
  static EventLoop& Page();

  // A new id for an element, timer or dialog, and the component its events go to (none for a
  // dialog, whose answer ends its own modal loop).
  int Register(EventSink* sink);
  // Also forgets an answer the dialog `id` was given and did not take.
  void Unregister(int id);

  // Hands the delivery of events to the page until End.
  void Run();
  // Delivers what the page has queued; the page calls it while the program waits in Run.
  void DeliverQueued();
  // Delivers events until the dialog `id` answers; its value, or nothing once the program ends.
  std::optional<int> RunUntilAnswered(int id);
  // Ends Run and every modal loop.
  void End();
  bool Ended() const { return ended_; }

 private:
  EventLoop() = default;
  struct Event {
    PageEventKind kind;
    int target;
    int value;
  };
  // The next event, waited for in a modal loop; nothing once the page has ended.
  std::optional<Event> Next();
  // The oldest queued event, if any, while the page has not ended.
  std::optional<Event> Take();
  void Deliver(const Event& event);

  // Answers that came while an inner modal loop ran, kept for the loop of their dialog.
  std::unordered_map<int, int> answers_;
  // An event names its target by id; one whose id is not here (a stopped timer's tick, a
  // destroyed button's click) is dropped.
  std::unordered_map<int, EventSink*> targets_;
  int next_id_ = 1;
  bool ended_ = false;
};

}  // namespace toolkit::web
