// The forms a test target embeds with toolkit_embed_form, as the byte table generator writes them
// into that target alone; a test gives the lookup to its session (Script::embedded_forms).
#pragma once

#include <optional>
#include <string_view>

namespace toolkit::test_seam {

// The stored description of the form class `class_name`, or nothing.
std::optional<std::string_view> EmbeddedForm(std::string_view class_name);

}  // namespace toolkit::test_seam
