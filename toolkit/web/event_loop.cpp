/*
 * Waits for page events one at a time and routes each by its target id, either to a registered
 * sink or to the modal loop awaiting that dialog's answer. Nested loops share the same targets,
 * kept answers and end flag.
 */
#include "event_loop.h"

#include "page_calls.h"
#include "toolkit/event_dispatch.h"

namespace toolkit::web {

EventLoop& EventLoop::Page() {
  static EventLoop loop;
  return loop;
}

int EventLoop::Register(EventSink* sink) {
  // Ids are not reused, so a late event cannot reach a newer element.
  const int id = next_id_++;
  if (sink != nullptr) targets_.emplace(id, sink);
  return id;
}

void EventLoop::Unregister(int id) {
  targets_.erase(id);
  answers_.erase(id);
}

void EventLoop::Run() {
  while (std::optional<Event> event = Next()) Deliver(*event);
}

std::optional<int> EventLoop::RunUntilAnswered(int id) {
  while (!ended_) {
    // Looked up before each wait, since Deliver may have run an inner loop. If dialog 5 is
    // answered while dialog 6's loop runs inside it, that loop stores the value under 5, and it is
    // found here afterwards.
    if (const auto kept = answers_.find(id); kept != answers_.end()) {
      const int value = kept->second;
      answers_.erase(kept);
      return value;
    }
    const std::optional<Event> event = Next();
    if (!event) break;
    if (event->kind == PageEventKind::Answer) {
      // An outer dialog's answer waits for its own loop to take it once this one returns.
      if (event->target == id) return event->value;
      answers_[event->target] = event->value;
      continue;
    }
    Deliver(*event);
  }
  return std::nullopt;
}

void EventLoop::End() {
  if (ended_) return;
  ended_ = true;
  zorbel_page_end();
}

std::optional<EventLoop::Event> EventLoop::Next() {
  int kind = 0;
  int target = 0;
  int value = 0;
  if (ended_ || zorbel_wait_event(&kind, &target, &value) == 0) return std::nullopt;
  return Event{static_cast<PageEventKind>(kind), target, value};
}

void EventLoop::Deliver(const Event& event) {
  const auto found = targets_.find(event.target);
  if (found == targets_.end()) return;
  switch (event.kind) {
    case PageEventKind::Click:
      return DispatchEvent(*found->second, PlatformEvent::Click);
    case PageEventKind::Timer:
      return DispatchEvent(*found->second, PlatformEvent::Timer);
    case PageEventKind::Close:
      return DispatchEvent(*found->second, PlatformEvent::Close);
    // RunUntilAnswered takes answers itself, so one reaching this point has no loop waiting.
    case PageEventKind::Answer:
      return;
  }
}

}  // namespace toolkit::web
