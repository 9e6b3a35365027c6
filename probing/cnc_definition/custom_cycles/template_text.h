// Small text operations of template expansion.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace probing::cnc_definition::custom_cycles {

// The name before the first "." and the suffix after it; the suffix is empty without a ".".
std::pair<std::string, std::string> split_name(const std::string& name);
// Every position of `c` in the text, in order.
std::vector<std::size_t> positions_of(std::string_view text, char c);
// The texts between the separators: n separators give n + 1 texts, the separators dropped.
std::vector<std::string> split_at(std::string_view text, char separator);
// The text without its backslashes.
std::string without_backslashes(std::string text);
// Where a piece of a template opens its group: its first "[" not directly preceded by a
// backslash; npos when it has none.
std::size_t group_start(const std::string& piece);

}  // namespace probing::cnc_definition::custom_cycles
