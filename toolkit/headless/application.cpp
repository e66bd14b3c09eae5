#include "toolkit/headless/application.h"

#include "toolkit/headless/session.h"

namespace toolkit::headless {

std::optional<std::string> HeadlessApplicationDriver::FindFormResource(
    std::string_view class_name) const {
  const auto& resources = TheSession().script.form_resources;
  if (auto found = resources.find(class_name); found != resources.end()) return found->second;
  return std::nullopt;
}

bool HeadlessApplicationDriver::DeliverOne() {
  auto& events = TheSession().events;
  if (events.empty()) return false;
  std::function<void()> event = std::move(events.front());
  events.pop_front();
  event();
  return true;
}

void HeadlessApplicationDriver::Run() {
  // With nothing left to happen, the loop would wait for ever; it returns instead.
  while (!terminated_ && DeliverOne()) {
  }
}

void HeadlessApplicationDriver::ProcessMessages() {
  while (DeliverOne()) {
  }
}

void HeadlessApplicationDriver::HandleMessage() {
  DeliverOne();
}

}  // namespace toolkit::headless
