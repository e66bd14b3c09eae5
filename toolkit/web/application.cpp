/*
 * Answers the core's application requests by passing them to the page, the embedded forms or the
 * one event loop. Control stays in Run until Terminate or the page ends that loop.
 */
#include "application.h"

#include <array>

#include "embedded/embedded_forms.h"
#include "page_calls.h"
#include "toolkit/exceptions.h"

namespace toolkit::web {

void WebApplicationDriver::Initialize() {
  if (zorbel_page_start() == 0) {
    throw Exception("Cannot start: the page has no place for the program's windows");
  }
}

std::string WebApplicationDriver::ExecutableName() const {
  std::array<char, 256> name{};
  const int length = zorbel_page_program_name(name.data(), static_cast<int>(name.size()));
  // The returned length bounds the name, so no terminator is needed; zero or less gives
  // "application".
  return length > 0 ? std::string(name.data(), static_cast<std::size_t>(length))
                    : std::string("application");
}

std::optional<std::string> WebApplicationDriver::FindFormResource(
    std::string_view class_name) const {
  if (std::optional<std::string_view> text = EmbeddedForm(class_name)) return std::string(*text);
  return std::nullopt;
}

void WebApplicationDriver::Run() {
  loop_.Run();
}

void WebApplicationDriver::Terminate() {
  loop_.End();
}

}  // namespace toolkit::web
