// The measuring strategies a custom cycle can be made with, each with its display text, in the
// order the lists show them.
#pragma once

#include <string>
#include <vector>

namespace cycle_builder {

struct strategy_item {
    const char* key;
    const wchar_t* text;
};

// The nineteen strategies of a new cycle, "point_one_axis" first, "undefined" last.
const std::vector<strategy_item>& cycle_strategies();
// The display text key of a strategy; empty for a key outside the list.
std::wstring strategy_text(const std::string& key);

}  // namespace cycle_builder
