// The fixed lists the expression fields of the cycle editor offer: the cycle variables and
// the math functions of the evaluator. Each call returns a new list.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace probing::cnc_definition::custom_cycles {

// The 26 built-in variable names in the editor's order.
std::vector<std::wstring> cycle_variable_names();
// The ten (label, symbol) pairs: sin S, cos C, tan T, asin s, acon c, atan t, squt q, pow p,
// fabs a, round r.
std::vector<std::pair<std::wstring, std::wstring>> math_function_symbols();

}  // namespace probing::cnc_definition::custom_cycles
