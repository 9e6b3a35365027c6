// A new cycle of a definition, made from its name, description, measuring strategy and
// category ("alignment", "datum" or "inspection"), with the parameters the strategy needs.
// Keys and categories are matched exactly.
#pragma once

#include <string>

namespace Json {
class Value;
}

namespace probing::cnc_definition::custom_cycles {

// The complete cycle entry: "id" the snake key of the name, "num_id" the definition's next
// cycle number, the flags of a new cycle (validation and tool list for "inspection"), empty
// lists, "params" from make_strategy_params with the definition's "settings"
// "cycle_generation" "always_outputted" and "machineType" its "machine_type_preset". The
// cycle is not added to the definition.
Json::Value make_cycle_from_template(const std::string& name, const std::string& description,
                                     const std::string& strategy, const std::string& category,
                                     const Json::Value& definition);
// The strategy's parameter templates numbered from 0, then "remachining_tolerance" for an
// "inspection" or "work_offset" for a "datum" or "alignment" cycle, and last "tool_offset".
Json::Value make_strategy_params(const std::string& strategy, const std::string& category, bool always_outputted);

}  // namespace probing::cnc_definition::custom_cycles
