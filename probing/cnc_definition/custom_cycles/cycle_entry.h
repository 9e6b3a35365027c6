// The small entries of a user-defined cycle.
#pragma once

#include <json/value.h>

namespace probing::cnc_definition::custom_cycles {

// {"name": "", "num_id": -1, "move": "", "conditions": [], "type": ""}
Json::Value make_cycle_move_template();
// {"name": "", "num_id": -1, "entry": "", "conditions": [], "type": ""}
Json::Value make_manual_entry_template();

}  // namespace probing::cnc_definition::custom_cycles
