#include "application.h"

#include "toolkit/exceptions.h"

namespace toolkit::headless {

void HeadlessApplicationDriver::Initialize() {
  if (const auto& error = session_.TheScript().initialize_error) throw Exception(*error);
}

std::optional<std::string> HeadlessApplicationDriver::FindFormResource(
    std::string_view class_name) const {
  const auto& resources = session_.TheScript().form_resources;
  if (auto found = resources.find(class_name); found != resources.end()) return found->second;
  return std::nullopt;
}

}  // namespace toolkit::headless
