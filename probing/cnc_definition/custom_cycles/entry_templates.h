// The entries a new condition, option or toolpath group of a user-defined cycle starts from.
// Each call returns a new object.
#pragma once

namespace Json {
class Value;
}

namespace probing::cnc_definition::custom_cycles {

// {"num_id": -1, "expression1": "", "expression2": "", "equality": "="}
Json::Value make_condition_template();
// {"num_id": -1, "name": "", "value": 0, "linked_value_options": []}
Json::Value make_option_template();
// "num_id" -1, "conditions", "values" and "moves" empty arrays, every text empty, also those
// of "condition" ("expression1", "expression2", "operator") and "increment" ("operator",
// "value").
Json::Value make_toolpath_group_template();

}  // namespace probing::cnc_definition::custom_cycles
