// The operations on a definition's "cycles" and the two that carry parameters between
// cycles. Each takes its values as copies and returns a new one; nothing throws on the
// content of a definition.
#pragma once

#include <string>

namespace Json {
class Value;
}

namespace probing::cnc_definition::custom_cycles {

// A copy of the first cycle of the num_id, else null.
Json::Value find_cycle(const Json::Value& definition, int num_id);
// One more than the highest cycle "num_id", at least 50001.
int next_cycle_num_id(const Json::Value& definition);
// Every cycle of the num_id dropped.
Json::Value remove_cycle(int num_id, Json::Value definition);
// The last cycle of the num_id swapped with the nearest cycle of its "type" towards the front
// (up) or the back; nothing when there is none.
Json::Value move_cycle(int num_id, Json::Value definition, bool up);
// Every cycle of the given cycle's num_id replaced by it; nothing appended.
Json::Value replace_cycle(Json::Value definition, const Json::Value& cycle);

// "Copy setting from cycle": the new cycle with the output texts, flags, validation texts,
// results and moves of the last cycle whose "id" is `source_id`. Its required parameters take
// the source's same-named entries under their own num_id; the source's other parameters are
// appended with fresh numbers. "null", or an id no cycle carries, changes nothing.
Json::Value copy_cycle_settings(const Json::Value& definition, Json::Value new_cycle, const std::string& source_id);
// After the stored cycle is put back: each of its parameters marked "common_parameter" is
// copied over the same-named parameters of every other cycle (each keeping its num_id); an
// unmarked one clears the mark in them.
Json::Value propagate_common_parameters(Json::Value definition, const Json::Value& stored_cycle);

}  // namespace probing::cnc_definition::custom_cycles
