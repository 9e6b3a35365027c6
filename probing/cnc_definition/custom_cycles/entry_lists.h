// The named operations of the numbered entry lists inside a definition's cycles (numbered_list.h
// says what each does): next number, upsert (first match replaced, else appended), remove
// (every match), move (the last match, up towards the front), reorder (the last match of each
// listed num_id) and find (a copy of the first match, else null). Floor 0 unless noted.
#pragma once

#include <vector>

namespace Json {
class Value;
}

namespace probing::cnc_definition::custom_cycles {

// A cycle's "params" (floor 1: the first number handed out is 2)
int next_param_num_id(const Json::Value& cycle);
Json::Value upsert_param(Json::Value entry, Json::Value cycle);
Json::Value remove_param(int num_id, Json::Value cycle);
Json::Value move_param(int num_id, Json::Value cycle, bool up);
Json::Value reorder_params(const std::vector<int>& num_ids, Json::Value cycle);
Json::Value find_param(const Json::Value& cycle, int num_id);

// A cycle's "meas_results"
int next_meas_result_num_id(const Json::Value& cycle);
Json::Value upsert_meas_result(Json::Value entry, Json::Value cycle);
Json::Value remove_meas_result(int num_id, Json::Value cycle);
Json::Value move_meas_result(int num_id, Json::Value cycle, bool up);
Json::Value reorder_meas_results(const std::vector<int>& num_ids, Json::Value cycle);
Json::Value find_meas_result(const Json::Value& cycle, int num_id);

// A cycle's "cycleMoves" (floor 1; moves within the "type"; reorder keeps the
// unlisted entries after the listed ones; remove takes the cycle first)
int next_cycle_move_num_id(const Json::Value& cycle);
Json::Value upsert_cycle_move(Json::Value entry, Json::Value cycle);
Json::Value remove_cycle_move(Json::Value cycle, int num_id);
Json::Value move_cycle_move(int num_id, Json::Value cycle, bool up);
Json::Value reorder_cycle_moves(const std::vector<int>& num_ids, Json::Value cycle);
Json::Value find_cycle_move(const Json::Value& cycle, int num_id);

// A cycle's "manualEntries", as "cycleMoves"
int next_manual_entry_num_id(const Json::Value& cycle);
Json::Value upsert_manual_entry(Json::Value entry, Json::Value cycle);
Json::Value remove_manual_entry(Json::Value cycle, int num_id);
Json::Value move_manual_entry(int num_id, Json::Value cycle, bool up);
Json::Value reorder_manual_entries(const std::vector<int>& num_ids, Json::Value cycle);
Json::Value find_manual_entry(const Json::Value& cycle, int num_id);

// A cycle's "actions"
int next_action_num_id(const Json::Value& cycle);
Json::Value upsert_action(Json::Value entry, Json::Value cycle);
Json::Value remove_action(int num_id, Json::Value cycle);
Json::Value move_action(int num_id, Json::Value cycle, bool up);
Json::Value reorder_actions(const std::vector<int>& num_ids, Json::Value cycle);
Json::Value find_action(const Json::Value& cycle, int num_id);

// A cycle's "toolpath"
int next_toolpath_group_num_id(const Json::Value& cycle);
Json::Value upsert_toolpath_group(Json::Value entry, Json::Value cycle);
Json::Value remove_toolpath_group(int num_id, Json::Value cycle);
Json::Value move_toolpath_group(int num_id, Json::Value cycle, bool up);
Json::Value reorder_toolpath_groups(const std::vector<int>& num_ids, Json::Value cycle);
Json::Value find_toolpath_group(const Json::Value& cycle, int num_id);

// A cycle's "geometry_selection"
int next_geometry_selection_num_id(const Json::Value& cycle);
Json::Value upsert_geometry_selection(Json::Value entry, Json::Value cycle);
Json::Value remove_geometry_selection(int num_id, Json::Value cycle);
Json::Value move_geometry_selection(int num_id, Json::Value cycle, bool up);
Json::Value reorder_geometry_selections(const std::vector<int>& num_ids, Json::Value cycle);
Json::Value find_geometry_selection(const Json::Value& cycle, int num_id);

// A cycle's "geometry_link_geo_to_param"
int next_geo_to_param_link_num_id(const Json::Value& cycle);
Json::Value upsert_geo_to_param_link(Json::Value entry, Json::Value cycle);
Json::Value remove_geo_to_param_link(int num_id, Json::Value cycle);
Json::Value move_geo_to_param_link(int num_id, Json::Value cycle, bool up);
Json::Value reorder_geo_to_param_links(const std::vector<int>& num_ids, Json::Value cycle);
Json::Value find_geo_to_param_link(const Json::Value& cycle, int num_id);

// A cycle's "geometry_link_param_to_geo"
int next_param_to_geo_link_num_id(const Json::Value& cycle);
Json::Value upsert_param_to_geo_link(Json::Value entry, Json::Value cycle);
Json::Value remove_param_to_geo_link(int num_id, Json::Value cycle);
Json::Value move_param_to_geo_link(int num_id, Json::Value cycle, bool up);
Json::Value reorder_param_to_geo_links(const std::vector<int>& num_ids, Json::Value cycle);
Json::Value find_param_to_geo_link(const Json::Value& cycle, int num_id);

// A cycle's "on_selection"
int next_on_selection_rule_num_id(const Json::Value& cycle);
Json::Value upsert_on_selection_rule(Json::Value entry, Json::Value cycle);
Json::Value remove_on_selection_rule(int num_id, Json::Value cycle);
Json::Value move_on_selection_rule(int num_id, Json::Value cycle, bool up);
Json::Value reorder_on_selection_rules(const std::vector<int>& num_ids, Json::Value cycle);
Json::Value find_on_selection_rule(const Json::Value& cycle, int num_id);

// A toolpath group's "values"
int next_array_value_num_id(const Json::Value& group);
Json::Value upsert_array_value(Json::Value entry, Json::Value group);
Json::Value remove_array_value(int num_id, Json::Value group);
Json::Value move_array_value(int num_id, Json::Value group, bool up);
Json::Value reorder_array_values(const std::vector<int>& num_ids, Json::Value group);
Json::Value find_array_value(const Json::Value& group, int num_id);

// A toolpath group's "moves"
int next_toolpath_move_num_id(const Json::Value& group);
Json::Value upsert_toolpath_move(Json::Value entry, Json::Value group);
Json::Value remove_toolpath_move(int num_id, Json::Value group);
Json::Value move_toolpath_move(int num_id, Json::Value group, bool up);
Json::Value reorder_toolpath_moves(const std::vector<int>& num_ids, Json::Value group);
Json::Value find_toolpath_move(const Json::Value& group, int num_id);

// The "conditions" of a parameter, a cycle move, a manual entry or a toolpath group (floor 1)
int next_condition_num_id(const Json::Value& holder);
Json::Value upsert_condition(Json::Value entry, Json::Value holder);
Json::Value remove_condition(int num_id, Json::Value holder);
Json::Value move_condition(int num_id, Json::Value holder, bool up);
Json::Value reorder_conditions(const std::vector<int>& num_ids, Json::Value holder);
Json::Value find_condition(const Json::Value& holder, int num_id);
// upsert_condition with the holder first.
Json::Value upsert_condition_in(Json::Value holder, Json::Value entry);
// The next number of a parameter's "options" (floor 1).
int next_option_num_id(const Json::Value& param);
// The next number of the "linked_value_options" of the parameter's first option of that
// num_id (floor 1); 2 when the parameter has no such option.
int next_linked_value_option_num_id(const Json::Value& param, int option_num_id);

}  // namespace probing::cnc_definition::custom_cycles
