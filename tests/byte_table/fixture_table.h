// The fixtures' table, which the byte table generator defines for the test.
#pragma once

#include <optional>
#include <string_view>

namespace fixture {

std::optional<std::string_view> Table(std::string_view name);

}  // namespace fixture
