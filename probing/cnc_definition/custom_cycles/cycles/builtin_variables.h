// The names of the built-in variables of user-defined cycle templates.
#pragma once

#include <array>
#include <string_view>

namespace probing::cnc_definition::custom_cycles {

// The 26 names in the order of the cycle editor's variable list.
const std::array<std::string_view, 26>& builtin_variable_names();

}  // namespace probing::cnc_definition::custom_cycles
