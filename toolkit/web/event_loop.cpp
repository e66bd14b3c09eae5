/*
 * Hands out ids, waits for page events and routes each by its target's id to the registered sink.
 * A handler may open a dialog, which runs RunUntilAnswered inside the outer loop's Deliver call.
 * Once ended_ is set, each nested loop finds Next empty and returns, innermost first.
 */
#include "event_loop.h"

#include "page_calls.h"
#include "toolkit/event_dispatch.h"

namespace toolkit::web {

int EventLoop::Register(EventSink* sink) {
  const int id = next_id_++;
  if (sink != nullptr) targets_.emplace(id, sink);
  return id;
}

void EventLoop::Unregister(int id) {
  targets_.erase(id);
}

void EventLoop::Run() {
  while (std::optional<Event> event = Next(0)) Deliver(*event);
}

std::optional<int> EventLoop::RunUntilAnswered(int id) {
  while (std::optional<Event> event = Next(id)) {
    if (event->kind == PageEventKind::Answer) {
      if (event->target == id) return event->value;
      // The answer of a dialog that has gone.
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

std::optional<EventLoop::Event> EventLoop::Next(int dialog) {
  ZorbelPageEvent event{};
  // Testing ended_ first keeps an ended program from waiting on the page again.
  if (ended_ || zorbel_wait_event(dialog, &event) == 0) return std::nullopt;
  return Event{static_cast<PageEventKind>(event.kind), event.target, event.value};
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
    // RunUntilAnswered takes answers itself, so one gets here only from Run, and is dropped.
    case PageEventKind::Answer:
      return;
  }
}

}  // namespace toolkit::web
