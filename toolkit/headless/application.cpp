/*
 * Answers start-up and form lookups from the session's script, so a test decides whether start-up
 * fails and which descriptions exist.
 */
#include "application.h"

#include "toolkit/exceptions.h"

namespace toolkit::headless {

void HeadlessApplicationDriver::Initialize() {
  if (const auto& error = session_.TheScript().initialize_error) throw Exception(*error);
}

std::optional<std::string> HeadlessApplicationDriver::FindFormResource(
    std::string_view class_name) const {
  const Script& script = session_.TheScript();
  const auto& resources = script.form_resources;
  // An entry here wins over an embedded form of the same class; the embedded lookup is optional.
  if (auto found = resources.find(class_name); found != resources.end()) return found->second;
  if (script.embedded_forms == nullptr) return std::nullopt;
  if (auto embedded = script.embedded_forms(class_name)) return std::string(*embedded);
  return std::nullopt;
}

}  // namespace toolkit::headless
