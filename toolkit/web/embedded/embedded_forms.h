// The stored descriptions of a program's forms, inside its WebAssembly. The build generates the
// definition for each program from the forms it embeds (toolkit_embed_form).
#pragma once

#include <optional>
#include <string_view>

namespace toolkit::web {

std::optional<std::string_view> EmbeddedForm(std::string_view class_name);

}  // namespace toolkit::web
